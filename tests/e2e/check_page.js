// Loads a page in headless Chromium and reports every console error, page
// error and failed request, one per line on stdout; the exit code is 0 only
// when there is none. Usage:
//   node check_page.js <page url> <fresh user data folder>
// Chromium is /usr/bin/chromium unless TRVO_CHROMIUM names another; the
// puppeteer-core package is found through NODE_PATH.
'use strict';
const puppeteer = require('puppeteer-core');

async function main() {
    const [url, userDataDir] = process.argv.slice(2);
    if (!url || !userDataDir) {
        console.log('usage: check_page.js <page url> <user data folder>');
        return 2;
    }
    const browser = await puppeteer.launch({
        executablePath: process.env.TRVO_CHROMIUM || '/usr/bin/chromium',
        ignoreDefaultArgs: true,
        pipe: true,
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
               '--disable-background-networking', '--disable-component-update', '--disable-sync',
               '--user-data-dir=' + userDataDir, 'about:blank'],
    });
    const problems = [];
    try {
        const page = await browser.newPage();
        page.on('console', (message) => {
            if (message.type() === 'error')
                problems.push('console error: ' + message.text());
        });
        page.on('pageerror', (error) => problems.push('page error: ' + error.message));
        page.on('requestfailed', (request) =>
            problems.push('failed request: ' + request.url() + ' ' + request.failure().errorText));
        page.on('response', (response) => {
            if (response.status() >= 400)
                problems.push('failed request: ' + response.url() + ' ' + response.status());
        });
        await page.goto(url, {waitUntil: 'load', timeout: 60000});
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
