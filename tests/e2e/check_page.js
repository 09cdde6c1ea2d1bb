// Loads a page in headless Chromium and reports every console error, page
// error and failed request, one per line on stdout, and a page served over
// HTTP that does not answer 200, or whose title is not the expected one when
// one is given; the exit code is 0 only when there is none. Usage:
//   node check_page.js <page url> <fresh user data folder> [expected title]
// Chromium is /usr/bin/chromium unless TRVO_CHROMIUM names another; the
// puppeteer-core package is found through NODE_PATH.
'use strict';
const {launchBrowser} = require('./page_browser');

async function main() {
    const [url, userDataDir, expectedTitle] = process.argv.slice(2);
    if (!url || !userDataDir) {
        console.log('usage: check_page.js <page url> <user data folder>');
        return 2;
    }
    const browser = await launchBrowser(userDataDir, ['--disable-quic']);
    const problems = [];
    try {
        const page = await browser.newPage();
        // A page without icon link makes Chromium ask the server for
        // "/favicon.ico" on its own; that request is not the page's.
        const ownFaviconRequest = (address) => {
            try {
                return new URL(address).pathname === '/favicon.ico';
            } catch (error) {
                return false;
            }
        };
        page.on('console', (message) => {
            if (message.type() === 'error' && !ownFaviconRequest(message.location().url || ''))
                problems.push('console error: ' + message.text());
        });
        page.on('pageerror', (error) => problems.push('page error: ' + error.message));
        // Requests not answered yet, named when the page does not load in time.
        const pending = new Set();
        page.on('request', (request) => pending.add(request.url()));
        page.on('requestfinished', (request) => pending.delete(request.url()));
        page.on('requestfailed', (request) => pending.delete(request.url()));
        page.on('requestfailed', (request) => {
            if (!ownFaviconRequest(request.url()))
                problems.push('failed request: ' + request.url() + ' ' + request.failure().errorText);
        });
        page.on('response', (response) => {
            if (response.status() >= 400 && !ownFaviconRequest(response.url()))
                problems.push('failed request: ' + response.url() + ' ' + response.status());
        });
        const response = await page.goto(url, {waitUntil: 'load', timeout: 60000}).catch((error) => {
            throw new Error(error.message + '; waiting for: ' + [...pending].join(', '));
        });
        if (url.startsWith('http') && (!response || response.status() !== 200))
            problems.push('page answered ' + (response ? response.status() : 'nothing') + ': ' + url);
        if (expectedTitle !== undefined) {
            const title = await page.title();
            if (title !== expectedTitle)
                problems.push('title: ' + JSON.stringify(title) + ' instead of ' + JSON.stringify(expectedTitle));
        }
    } finally {
        await browser.close();
    }
    for (const problem of problems)
        console.log(problem);
    return problems.length === 0 ? 0 : 1;
}

main().then((code) => process.exit(code), (error) => {
    console.log('check_page.js: ' + error.message);
    process.exit(3);
});
