// Opens a page in headless Chromium whose browser languages are the given
// ones (navigator.languages and navigator.language alike) and waits until
// the page has sent the browser to an address whose path ends with the
// expected one. Prints the path reached; the exit code is 0 only when it is
// the expected one. Usage:
//   node language_redirect.js <page url> <fresh user data folder> <expected path end> [language...]
// Chromium is /usr/bin/chromium unless TRVO_CHROMIUM names another; the
// puppeteer-core package is found through NODE_PATH.
'use strict';
const {launchBrowser, WAIT_MS} = require('./page_browser');

async function main() {
    const [url, userDataDir, expectedEnd, ...languages] = process.argv.slice(2);
    if (!url || !userDataDir || !expectedEnd) {
        console.log('usage: language_redirect.js <page url> <user data folder> <expected path end> [language...]');
        return 2;
    }
    const browser = await launchBrowser(userDataDir, ['--disable-quic']);
    try {
        const page = await browser.newPage();
        await page.evaluateOnNewDocument((list) => {
            Object.defineProperty(navigator, 'languages', {get: () => list});
            Object.defineProperty(navigator, 'language', {get: () => (list.length ? list[0] : '')});
        }, languages);
        await page.goto(url, {waitUntil: 'domcontentloaded', timeout: WAIT_MS}).catch(() => {});
        const reached = await page
            .waitForFunction((end) => window.location.pathname.endsWith(end), {timeout: WAIT_MS}, expectedEnd)
            .then(() => true, () => false);
        const path = await page.evaluate(() => window.location.pathname);
        console.log(path);
        return reached ? 0 : 1;
    } finally {
        await browser.close();
    }
}

main().then((code) => process.exit(code), (error) => {
    console.log('language_redirect.js: ' + error.message);
    process.exit(3);
});
