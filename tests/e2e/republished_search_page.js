// Searches a site twice in one headless Chromium that keeps its HTTP cache,
// as a visitor's browser does: on the home page, then, once the test has
// published the site again, on the home page opened anew in another tab.
// Between the two it prints "READY" and waits for a line on its standard
// input. Reports:
// - "before" and "after": the two searches (site_search.js);
// - "homeFromCache": whether the second visit took the home page from the
//   browser's cache, the page being unchanged;
// - "problems" of both visits (page_browser.js) and "outside" requests.
// Prints "READY", then one JSON object. Usage:
//   node republished_search_page.js <home url> <user data folder> <words>
'use strict';
const {launchBrowser, watchedPage, isLoopback, WAIT_MS} = require('./page_browser');
const {search} = require('./site_search');

// A page of the browser whose cache is on.
async function cachedPage(browser, result, prefix) {
    const page = await watchedPage(browser, result.problems, prefix);
    await page.setCacheEnabled(true);
    page.on('request', (request) => {
        if (!isLoopback(request.url()))
            result.outside.push(request.url());
    });
    await page.setViewport({width: 1200, height: 400, deviceScaleFactor: 1});
    return page;
}

function nextLine() {
    return new Promise((resolve) => process.stdin.once('data', resolve));
}

async function main() {
    const [url, userDataDir, words] = process.argv.slice(2);
    if (!url || !userDataDir || !words) {
        console.log('usage: republished_search_page.js <home url> <user data folder> <words>');
        return 2;
    }
    const browser = await launchBrowser(userDataDir, ['--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1']);
    const result = {problems: [], outside: []};
    try {
        const first = await cachedPage(browser, result, 'first visit: ');
        await first.goto(url, {waitUntil: 'networkidle0', timeout: WAIT_MS});
        result.before = await search(first, words, 'enter');
        await first.close();

        console.log('READY');
        await nextLine();
        process.stdin.pause();

        const second = await cachedPage(browser, result, 'second visit: ');
        const home = await second.goto(url, {waitUntil: 'networkidle0', timeout: WAIT_MS});
        result.homeFromCache = home.fromCache();
        result.after = await search(second, words, 'enter');
        await second.close();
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
