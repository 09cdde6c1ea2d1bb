// Loads a published page holding a form with a one-line and a multi-line
// input in headless Chromium, every host but the loopback address
// unresolvable, and reports for each input ("lineEdit", "textarea") its
// computed font size, family, width and height, its placeholder, maxLength,
// required and data-uuid-form; "dialogs" any dialog the page opened,
// "console" every console message but errors, "problems" (page_browser.js:
// console errors among them) and
// "outside" requests. Prints one JSON object. Usage:
//   node form_text_page.js <page url> <user data folder>
'use strict';
const {launchBrowser, watchedPage, isLoopback, WAIT_MS} = require('./page_browser');

// Runs in the page: what the browser shows and would post of the element.
function describe(selector) {
    const element = document.querySelector(selector);
    if (!element)
        return null;
    const style = getComputedStyle(element);
    return {
        fontSize: style.fontSize,
        fontFamily: style.fontFamily,
        width: style.width,
        height: style.height,
        placeholder: element.getAttribute('placeholder'),
        maxLength: element.maxLength,
        required: element.required,
        form: element.getAttribute('data-uuid-form'),
        name: element.getAttribute('name'),
        type: element.type,
    };
}

async function main() {
    const [url, userDataDir] = process.argv.slice(2);
    if (!url || !userDataDir) {
        console.log('usage: form_text_page.js <page url> <user data folder>');
        return 2;
    }
    const browser = await launchBrowser(userDataDir, ['--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1']);
    const result = {problems: [], outside: [], dialogs: [], console: []};
    try {
        const page = await watchedPage(browser, result.problems);
        page.on('request', (request) => {
            if (!isLoopback(request.url()))
                result.outside.push(request.url());
        });
        page.on('dialog', async (dialog) => {
            result.dialogs.push(dialog.message());
            await dialog.dismiss();
        });
        // Errors are among the problems already (the site's missing favicon aside).
        page.on('console', (message) => {
            if (message.type() !== 'error')
                result.console.push(message.type() + ': ' + message.text());
        });
        await page.setViewport({width: 1200, height: 800, deviceScaleFactor: 1});
        await page.goto(url, {waitUntil: 'networkidle0', timeout: WAIT_MS});
        result.lineEdit = await page.evaluate(describe, 'input.trvo-form-lineedit');
        result.textarea = await page.evaluate(describe, 'textarea.trvo-form-textarea');
        await page.close();
    } finally {
        await browser.close();
    }
    console.log(JSON.stringify(result));
    return 0;
}

main().then((code) => process.exit(code), (error) => {
    console.log(String(error));
    process.exit(1);
});
