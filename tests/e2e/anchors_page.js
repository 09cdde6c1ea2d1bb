// Loads the anchors' pages of the site in headless Chromium, every host but
// the loopback address unresolvable, and reports (page_browser.js):
// - "landing": the viewport top of the element the address's fragment names,
//   once the page is loaded at that address;
// - "jumps": for each fragment asked, the viewport top of the element it
//   names after a click on the page's link to it;
// - "links": every link of the second page with its href, the status it
//   answers and the path it resolves to;
// - "problems" and "outside".
// Prints one JSON object.
// Usage:
//   node anchors_page.js <landing url> <fresh user data folder> <links page url> <fragment>...
'use strict';
const {launchBrowser, watchedPage, isLoopback, WAIT_MS} = require('./page_browser');

// The viewport top of the element with the id, once scrolling has settled.
async function settledTop(page, id) {
    let last = null;
    for (let tries = 0; tries < 50; ++tries) {
        const top = await page.evaluate((name) => {
            const element = document.getElementById(name);
            return element ? element.getBoundingClientRect().top : null;
        }, id);
        if (top !== null && top === last)
            return top;
        last = top;
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
    return last;
}

async function main() {
    const [landingUrl, userDataDir, linksUrl, ...fragments] = process.argv.slice(2);
    if (!landingUrl || !userDataDir || !linksUrl) {
        console.log('usage: anchors_page.js <landing url> <user data folder> <links page url> <fragment>...');
        return 2;
    }
    const browser = await launchBrowser(userDataDir, ['--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1']);
    const result = {problems: [], outside: [], jumps: {}, links: []};
    try {
        const page = await watchedPage(browser, result.problems);
        page.on('request', (request) => {
            if (!isLoopback(request.url()))
                result.outside.push(request.url());
        });
        await page.setViewport({width: 1200, height: 600, deviceScaleFactor: 1});
        await page.goto(landingUrl, {waitUntil: 'networkidle0', timeout: WAIT_MS});
        result.landing = await settledTop(page, new URL(landingUrl).hash.slice(1));

        const pageUrl = landingUrl.split('#')[0];
        for (const fragment of fragments) {
            await page.goto(pageUrl, {waitUntil: 'networkidle0', timeout: WAIT_MS});
            await page.evaluate(() => window.scrollTo(0, 0));
            const clicked = await page.evaluate((href) => {
                const link = document.querySelector('a[href="' + href + '"]');
                if (!link)
                    return false;
                link.click();
                return true;
            }, '#' + fragment);
            result.jumps[fragment] = clicked ? await settledTop(page, fragment) : null;
        }

        await page.goto(linksUrl, {waitUntil: 'networkidle0', timeout: WAIT_MS});
        result.links = await page.evaluate(async () => {
            const found = [];
            for (const link of document.querySelectorAll('a[href]')) {
                const href = link.getAttribute('href');
                const entry = {href: href, status: 0, path: ''};
                if (/^https?:|^\.|^\//.test(href)) {
                    const address = new URL(href, document.baseURI);
                    entry.path = address.pathname;
                    const response = await fetch(address.href, {method: 'GET'});
                    entry.status = response.status;
                }
                found.push(entry);
            }
            return found;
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
