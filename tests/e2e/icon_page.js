// Loads a page in headless Chromium, every host but the loopback address
// unresolvable, waits until the network is idle and its fonts are ready, and
// reports: each icon element ("i") with its classes, the font family and
// content of its ::before and its drawn width; the web fonts loaded; every
// request that left the loopback address; and every problem of the page
// (page_browser.js). Prints one JSON object:
//   {"problems": [...], "outside": [...], "fonts": [...], "icons": [{"classes", "family", "content", "width"}]}
// Usage:
//   node icon_page.js <page url> <fresh user data folder> <width>
'use strict';
const {launchBrowser, watchedPage, isLoopback, WAIT_MS} = require('./page_browser');

async function main() {
    const [url, userDataDir, width] = process.argv.slice(2);
    if (!url || !userDataDir || !width) {
        console.log('usage: icon_page.js <page url> <user data folder> <width>');
        return 2;
    }
    const browser = await launchBrowser(userDataDir, ['--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1']);
    const result = {problems: [], outside: [], fonts: []};
    try {
        const page = await watchedPage(browser, result.problems);
        page.on('request', (request) => {
            if (!isLoopback(request.url()))
                result.outside.push(request.url());
        });
        page.on('response', (response) => {
            if (response.request().resourceType() === 'font' && response.status() < 400)
                result.fonts.push(response.url());
        });
        await page.setViewport({width: Number(width), height: 900, deviceScaleFactor: 1});
        await page.goto(url, {waitUntil: 'networkidle0', timeout: WAIT_MS});
        result.icons = await page.evaluate(async () => {
            await document.fonts.ready;
            return Array.from(document.querySelectorAll('i')).map((icon) => {
                const before = getComputedStyle(icon, '::before');
                return {
                    classes: icon.getAttribute('class'),
                    family: before.fontFamily,
                    content: before.content,
                    width: icon.getBoundingClientRect().width,
                };
            });
        });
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
