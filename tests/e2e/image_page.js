// Loads a page in headless Chromium once per viewport width and reports, for
// each, the first element matching the CSS selector given (an img): the address the
// browser chose (currentSrc) and its box inside its parent; and every
// console error, page error and failed request. Prints one JSON object:
//   {"problems": [...], "<width>": {"currentSrc": "...", "box": [left, top, width, height]}}
// Usage:
//   node image_page.js <page url> <fresh user data folder> <selector> <width>[,<width>...]
// The browser is set up by page_browser.js.
'use strict';
const {launchBrowser, watchedPage, WAIT_MS} = require('./page_browser');

async function main() {
    const [url, userDataDir, selector, widthList] = process.argv.slice(2);
    if (!url || !userDataDir || !selector || !widthList) {
        console.log('usage: image_page.js <page url> <user data folder> <selector> <width>[,<width>...]');
        return 2;
    }
    const browser = await launchBrowser(userDataDir);
    const result = {problems: []};
    try {
        for (const width of widthList.split(',').map(Number)) {
            // A fresh page per width: the browser picks the candidate at load.
            const page = await watchedPage(browser, result.problems, width + ': ');
            await page.setViewport({width, height: 800, deviceScaleFactor: 1});
            await page.goto(url, {waitUntil: 'load', timeout: WAIT_MS});
            result[width] = await page.evaluate((name) => {
                const img = document.querySelector(name);
                if (!img)
                    return null;
                const style = getComputedStyle(img);
                return {
                    currentSrc: img.currentSrc,
                    complete: img.complete && img.naturalWidth > 0,
                    box: [style.left, style.top, style.width, style.height],
                };
            }, selector);
            await page.close();
        }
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
