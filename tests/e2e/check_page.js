// Loads pages in headless Chromium, each in a fresh page of its own without
// cache, and reports every problem of the page (page_browser.js), one per
// line on stdout, a page served over HTTP that does not answer 200, and a
// page whose title is not the one expected after it; the exit code is 0 only
// when there is none. One browser serves every page given. Usage:
//   node check_page.js <page url> <fresh user data folder> [--title=<expected title>]
//                      [<page url> [--title=<expected title>]]...
// Chromium is /usr/bin/chromium unless TRVO_CHROMIUM names another; the
// puppeteer-core package is found through NODE_PATH.
'use strict';
const {launchBrowser, watchedPage, WAIT_MS} = require('./page_browser');

const TITLE = '--title=';

// The pages of the command line, each with its expected title or undefined.
function pagesOf(firstUrl, rest) {
    const pages = [{url: firstUrl}];
    for (const argument of rest) {
        if (argument.startsWith(TITLE))
            pages[pages.length - 1].title = argument.slice(TITLE.length);
        else
            pages.push({url: argument});
    }
    return pages;
}

// Loads the page in a new tab; its problems go into the list, each after
// the page's address.
async function checkPage(browser, {url, title}, problems) {
    const page = await watchedPage(browser, problems, url + ': ');
    const report = (text) => problems.push(url + ': ' + text);
    // Requests not answered yet, named when the page does not load in time.
    const pending = new Set();
    page.on('request', (request) => pending.add(request.url()));
    page.on('requestfinished', (request) => pending.delete(request.url()));
    page.on('requestfailed', (request) => pending.delete(request.url()));
    const response = await page.goto(url, {waitUntil: 'load', timeout: WAIT_MS}).catch((error) => {
        throw new Error(url + ': ' + error.message + '; waiting for: ' + [...pending].join(', '));
    });
    if (url.startsWith('http') && (!response || response.status() !== 200))
        report('page answered ' + (response ? response.status() : 'nothing'));
    if (title !== undefined) {
        const actual = await page.title();
        if (actual !== title)
            report('title: ' + JSON.stringify(actual) + ' instead of ' + JSON.stringify(title));
    }
    await page.close();
}

async function main() {
    const [url, userDataDir, ...rest] = process.argv.slice(2);
    if (!url || !userDataDir) {
        console.log('usage: check_page.js <page url> <user data folder> [--title=<title>] [<page url>]...');
        return 2;
    }
    const browser = await launchBrowser(userDataDir, ['--disable-quic']);
    const problems = [];
    try {
        for (const page of pagesOf(url, rest))
            await checkPage(browser, page, problems);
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
