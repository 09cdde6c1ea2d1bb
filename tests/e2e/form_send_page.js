// Loads a page with a second-generation form in headless Chromium, fills the
// form's inputs, chooses a file for its file input, clicks the form's send
// button and waits until the button carries data-trvo-form-state "sent" or
// "error", or until the page shows a message without posting (the preview's
// notice); then prints one JSON object:
//   {"state": <the button's state, null when nothing was posted>,
//    "message": <the text the page shows>,
//    "problems": [...console and page errors, failed requests...]}
// and exits with 0, or prints the problem and exits with another code.
// Usage: node form_send_page.js <page url> <fresh user data folder> <form identifier>
//            <values: JSON object, field name -> text> <file field name> <file path>
// Chromium is /usr/bin/chromium unless TRVO_CHROMIUM names another; the
// puppeteer-core package is found through NODE_PATH.
'use strict';
const {launchBrowser, watchedPage} = require('./page_browser');

async function main() {
    const [url, userDataDir, form, valuesJson, fileField, filePath] = process.argv.slice(2);
    if (!url || !userDataDir || !form || !valuesJson) {
        console.log('usage: form_send_page.js <page url> <user data folder> <form> <values> [<file field> <file>]');
        return 2;
    }
    const browser = await launchBrowser(userDataDir);
    const problems = [];
    try {
        const page = await watchedPage(browser, problems);
        await page.goto(url, {waitUntil: 'load', timeout: 60000});
        await page.evaluate((values) => {
            for (const [name, value] of Object.entries(values)) {
                for (const input of document.querySelectorAll('.trvo-form-input'))
                    if (input.name === name)
                        input.value = value;
            }
        }, JSON.parse(valuesJson));
        if (fileField) {
            const input = await page.$('input[type=file][name="' + fileField + '"]');
            if (!input)
                throw new Error('no file input ' + fileField);
            await input.uploadFile(filePath);
        }
        const call = "TrvoFormV2.send('" + form + "')";
        await page.evaluate((text) => {
            const button = [...document.querySelectorAll('[onclick]')]
                .find((element) => element.getAttribute('onclick').includes(text));
            if (!button)
                throw new Error('no send button');
            button.click();
        }, call);
        await page.waitForFunction((text) => {
            const button = [...document.querySelectorAll('[onclick]')]
                .find((element) => element.getAttribute('onclick').includes(text));
            const state = button.getAttribute('data-trvo-form-state');
            const box = document.getElementById('trvo-form-message');
            return state === 'sent' || state === 'error' || (state === null && box !== null);
        }, {timeout: 60000}, call);
        const result = await page.evaluate((text) => {
            const button = [...document.querySelectorAll('[onclick]')]
                .find((element) => element.getAttribute('onclick').includes(text));
            const box = document.getElementById('trvo-form-message');
            return {state: button.getAttribute('data-trvo-form-state'), message: box ? box.textContent : null};
        }, call);
        result.problems = problems;
        console.log(JSON.stringify(result));
        return 0;
    } finally {
        await browser.close();
    }
}

main().then((code) => process.exit(code), (error) => {
    console.log(String(error && error.stack || error));
    process.exit(1);
});
