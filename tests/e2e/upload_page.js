// Loads a page in headless Chromium and reports what the page script of the
// forms reads from every file upload bar: the file element's attributes
// (as the browser parsed them), the bar's click handler, the size box's
// text and placeholder, and every console error, page error and failed
// request. Prints one JSON object:
//   {"problems": [...], "uploads": [{"type", "name", "form", "maxUpload",
//     "required", "onchange", "tabindex", "classes", "onclick", "sizeText",
//     "placeholder", "sizeBoxShown"}]}
// Usage:
//   node upload_page.js <page url> <fresh user data folder>
// The browser is set up by page_browser.js.
'use strict';
const {launchBrowser, watchedPage, WAIT_MS} = require('./page_browser');

async function main() {
    const [url, userDataDir] = process.argv.slice(2);
    if (!url || !userDataDir) {
        console.log('usage: upload_page.js <page url> <user data folder>');
        return 2;
    }
    const browser = await launchBrowser(userDataDir);
    const result = {problems: []};
    try {
        const page = await watchedPage(browser, result.problems);
        await page.setViewport({width: 1200, height: 800, deviceScaleFactor: 1});
        await page.goto(url, {waitUntil: 'load', timeout: WAIT_MS});
        result.uploads = await page.$$eval('input[type="file"]', (inputs) => inputs.map((input) => {
            const bar = input.parentElement;
            const label = bar.querySelector('.trvo-input-field-label');
            return {
                type: input.type,
                name: input.name,
                form: input.getAttribute('data-uuid-form'),
                maxUpload: input.getAttribute('data-max-upload'),
                required: input.required,
                onchange: input.getAttribute('onchange'),
                tabindex: input.getAttribute('tabindex'),
                classes: Array.from(input.classList),
                onclick: bar.getAttribute('onclick'),
                sizeText: label ? label.textContent : null,
                placeholder: label ? label.getAttribute('data-label-placeholder') : null,
                sizeBoxShown: label ? getComputedStyle(label.parentElement).display !== 'none' : false,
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
