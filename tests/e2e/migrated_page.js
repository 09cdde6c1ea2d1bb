// Loads pages of a migrated site in headless Chromium, one browser for all,
// every host but the loopback address unresolvable, waits until the network
// is idle, and reports per page its title, the count of its components'
// blocks and every problem of the page (page_browser.js). Prints one JSON
// object:
//   {"pages": [{"url": "...", "problems": [...], "title": "...", "components": N}, ...]}
// Usage:
//   node migrated_page.js <page url> <fresh user data folder> [<page url>]...
'use strict';
const {launchBrowser, watchedPage, WAIT_MS} = require('./page_browser');

async function loadPage(browser, url) {
    const result = {url: url, problems: []};
    const page = await watchedPage(browser, result.problems);
    await page.setViewport({width: 1200, height: 900, deviceScaleFactor: 1});
    await page.goto(url, {waitUntil: 'networkidle0', timeout: WAIT_MS});
    Object.assign(result, await page.evaluate(() => ({
        title: document.title,
        components: document.querySelectorAll('[class*="comp_"]').length,
    })));
    await page.close();
    return result;
}

async function main() {
    const [url, userDataDir, ...more] = process.argv.slice(2);
    if (!url || !userDataDir) {
        console.log('usage: migrated_page.js <page url> <user data folder> [<page url>]...');
        return 2;
    }
    const browser = await launchBrowser(userDataDir, ['--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1']);
    const result = {pages: []};
    try {
        for (const address of [url, ...more])
            result.pages.push(await loadPage(browser, address));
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
