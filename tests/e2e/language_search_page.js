// The site search of published pages as a visitor uses it, in one headless
// Chromium kept open for several searches, every host but the loopback
// address unresolvable. Prints "READY", then answers each line read on its
// standard input, a JSON object {"pages": [page urls], "words": [words]},
// with one line of JSON: on each page, each word typed into its search
// field and started with Enter (site_search.js), in "found" the addresses
// the search dialog lists for each page address and word; the "problems" of
// the pages (page_browser.js) and the "outside" requests. Ends when its
// input ends. Usage:
//   node language_search_page.js <user data folder>
'use strict';
const readline = require('readline');
const {launchBrowser, watchedPage, isLoopback} = require('./page_browser');
const {search} = require('./site_search');

// The pages are searched side by side, each in a tab of its own.
async function searchPages(browser, pages, words) {
    const result = {problems: [], outside: [], found: {}};
    await Promise.all(pages.map(async (url) => {
        const page = await watchedPage(browser, result.problems, url + ': ');
        page.on('request', (request) => {
            if (!isLoopback(request.url()))
                result.outside.push(request.url());
        });
        await page.setViewport({width: 1200, height: 800, deviceScaleFactor: 1});
        await page.goto(url, {waitUntil: 'networkidle0', timeout: 60000});
        const found = {};
        for (const word of words)
            found[word] = (await search(page, word, 'enter')).links.map((link) => link.href);
        result.found[url] = found;
        await page.close();
    }));
    return result;
}

async function main() {
    const [userDataDir] = process.argv.slice(2);
    if (!userDataDir) {
        console.log('usage: language_search_page.js <user data folder>');
        return 2;
    }
    const browser = await launchBrowser(userDataDir, ['--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1']);
    try {
        console.log('READY');
        for await (const line of readline.createInterface({input: process.stdin})) {
            const asked = JSON.parse(line);
            console.log(JSON.stringify(await searchPages(browser, asked.pages, asked.words)));
        }
    } finally {
        await browser.close();
    }
    return 0;
}

main().then((code) => process.exit(code), (error) => {
    console.log(String(error));
    process.exit(1);
});
