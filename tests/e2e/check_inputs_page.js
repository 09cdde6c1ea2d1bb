// Loads a page in headless Chromium and reports its form check inputs
// (".trvo-form-checkbox") by id: type, name, the value a send would post,
// class, the text of the label pointing at it and whether it is checked;
// then clicks the labels of the inputs named, in order, and reports which
// inputs are checked after each click; finally whether a script set
// "window.injected" and every console error, page error and failed request.
// Prints one JSON object:
//   {"problems": [...], "injected": bool,
//    "inputs": {"<id>": {"type", "name", "value", "className", "label", "checked"}},
//    "afterClicks": [["<checked id>", ...], ...]}
// Usage:
//   node check_inputs_page.js <page url> <fresh user data folder> [id,id,...]
// The browser is set up by page_browser.js.
'use strict';
const {launchBrowser, watchedPage, WAIT_MS} = require('./page_browser');

async function main() {
    const [url, userDataDir, clicks] = process.argv.slice(2);
    if (!url || !userDataDir) {
        console.log('usage: check_inputs_page.js <page url> <user data folder> [ids]');
        return 2;
    }
    const browser = await launchBrowser(userDataDir);
    const result = {problems: [], inputs: {}, afterClicks: []};
    try {
        const page = await watchedPage(browser, result.problems);
        await page.setViewport({width: 1200, height: 800, deviceScaleFactor: 1});
        await page.goto(url, {waitUntil: 'load', timeout: WAIT_MS});
        const checkedIds = () => page.$$eval('.trvo-form-checkbox', (inputs) =>
            inputs.filter((input) => input.checked).map((input) => input.id));
        result.inputs = await page.$$eval('.trvo-form-checkbox', (inputs) => {
            const shown = {};
            for (const input of inputs) {
                const label = document.querySelector(`label[for="${input.id}"]`);
                shown[input.id] = {type: input.type, name: input.name, value: input.value,
                                   className: input.className, label: label ? label.textContent : null,
                                   checked: input.checked};
            }
            return shown;
        });
        for (const id of (clicks || '').split(',').filter((text) => text)) {
            await page.click(`label[for="${id}"]`);
            result.afterClicks.push(await checkedIds());
        }
        result.injected = await page.evaluate(() => window.injected === true);
    } finally {
        await browser.close();
    }
    console.log(JSON.stringify(result));
    return 0;
}

main().then((code) => process.exit(code), (error) => {
    console.log(String(error && error.stack || error));
    process.exit(1);
});
