// Loads a page with form drop-down lists in headless Chromium, every host but
// the loopback address unresolvable, and reports for each list (class
// "trvo-form-list"): its computed font size and family, its form identifier,
// its name, whether it is required, and the value and label of each option;
// the texts of the dialogs the page opened ("dialogs", dismissed); the
// requests that left the loopback address ("outside"); and every problem of
// the page (page_browser.js). Prints one JSON object:
//   {"problems": [...], "outside": [...], "dialogs": [...],
//    "lists": [{"fontSize", "fontFamily", "form", "name", "required", "options": [{"value", "label"}]}]}
// Usage:
//   node select_page.js <page url> <fresh user data folder>
'use strict';
const {launchBrowser, watchedPage, isLoopback, WAIT_MS} = require('./page_browser');

async function main() {
    const [url, userDataDir] = process.argv.slice(2);
    if (!url || !userDataDir) {
        console.log('usage: select_page.js <page url> <user data folder>');
        return 2;
    }
    const browser = await launchBrowser(userDataDir, ['--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1']);
    const result = {problems: [], outside: [], dialogs: []};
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
        await page.setViewport({width: 1200, height: 900, deviceScaleFactor: 1});
        await page.goto(url, {waitUntil: 'networkidle0', timeout: WAIT_MS});
        result.lists = await page.evaluate(() =>
            Array.from(document.querySelectorAll('select.trvo-form-list')).map((select) => {
                const style = getComputedStyle(select);
                return {
                    fontSize: style.fontSize,
                    fontFamily: style.fontFamily,
                    form: select.getAttribute('data-uuid-form'),
                    name: select.getAttribute('name'),
                    required: select.required,
                    options: Array.from(select.options).map((option) => ({
                        value: option.value,
                        label: option.label,
                    })),
                };
            }));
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
