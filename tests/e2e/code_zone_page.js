// Loads a page in headless Chromium, every host but the loopback address
// unresolvable, waits until the network is idle, and reports the page's
// title, the text of the element "#z" (null when there is none), the texts
// of the components' blocks that hold no element, and every problem of the
// page (page_browser.js). Prints one JSON object:
//   {"problems": [...], "title": "...", "z": "..." or null, "blocks": [...]}
// Usage:
//   node code_zone_page.js <page url> <fresh user data folder>
'use strict';
const {launchBrowser, watchedPage, WAIT_MS} = require('./page_browser');

async function main() {
    const [url, userDataDir] = process.argv.slice(2);
    if (!url || !userDataDir) {
        console.log('usage: code_zone_page.js <page url> <user data folder>');
        return 2;
    }
    const browser = await launchBrowser(userDataDir, ['--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1']);
    const result = {problems: []};
    try {
        const page = await watchedPage(browser, result.problems);
        await page.setViewport({width: 1200, height: 900, deviceScaleFactor: 1});
        await page.goto(url, {waitUntil: 'networkidle0', timeout: WAIT_MS});
        Object.assign(result, await page.evaluate(() => {
            const z = document.querySelector('#z');
            const blocks = Array.from(document.querySelectorAll('div[class*="comp_"]'))
                               .filter((block) => block.children.length === 0)
                               .map((block) => block.textContent.trim());
            return {title: document.title, z: z ? z.textContent : null, blocks};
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
