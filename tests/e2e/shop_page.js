// Loads a page in headless Chromium, every host but the loopback address
// unresolvable, waits until the network is idle, and reports the shop's
// base address (window.ec.config.baseUrl, null when unset), the bottom of
// the element "#fake-store" and of the page block (page y, pixels), and
// every problem of the page (page_browser.js). Prints one JSON object:
//   {"problems": [...], "baseUrl": "..." or null, "storeBottom": n, "blockBottom": n}
// Usage:
//   node shop_page.js <page url> <fresh user data folder>
'use strict';
const {launchBrowser, watchedPage, WAIT_MS} = require('./page_browser');

async function main() {
    const [url, userDataDir] = process.argv.slice(2);
    if (!url || !userDataDir) {
        console.log('usage: shop_page.js <page url> <user data folder>');
        return 2;
    }
    const browser = await launchBrowser(userDataDir, ['--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1']);
    const result = {problems: []};
    try {
        const page = await watchedPage(browser, result.problems);
        await page.setViewport({width: 1200, height: 900, deviceScaleFactor: 1});
        await page.goto(url, {waitUntil: 'networkidle0', timeout: WAIT_MS});
        Object.assign(result, await page.evaluate(() => {
            const bottom = (element) => element ? element.getBoundingClientRect().bottom + window.scrollY : null;
            const config = window.ec && window.ec.config;
            return {
                baseUrl: config && config.baseUrl !== undefined ? config.baseUrl : null,
                storeBottom: bottom(document.querySelector('#fake-store')),
                blockBottom: bottom(document.querySelector('.blockPage')),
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
