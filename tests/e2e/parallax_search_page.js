// Loads the home page of a site with parallax zones, a search field and a
// search button in headless Chromium, every host but the loopback address
// unresolvable, and reports:
// - "parallax": for each zone background (".trvoParallaxV3-bg" and
//   ".trvoParallaxV2-bg"), its class, speed and its background's vertical
//   place in its wrapper before and after the page scrolled 200 pixels;
// - "searches": for each search (words typed in the field, then Enter or a
//   click on the button), the titles and addresses the dialog lists and its
//   message;
// - "placeholder": the field's placeholder attribute, and "scripts" the
//   number of script elements of the home page;
// - "buttonOnly": on the second page, which holds the button alone, whether
//   the search scripts are there and what an empty search shows;
// - "problems" of both pages (page_browser.js) and "outside" requests.
// Prints one JSON object. Usage:
//   node parallax_search_page.js <home url> <user data folder> <second page url>
'use strict';
const {launchBrowser, watchedPage, isLoopback, WAIT_MS} = require('./page_browser');
const {search, WAIT} = require('./site_search');

// Runs in the page: each zone background's vertical place in its wrapper.
function backgroundPlaces() {
    return Array.from(document.querySelectorAll('.trvoParallaxV3-bg, .trvoParallaxV2-bg')).map((bg) => ({
        kind: bg.className,
        speed: Number(bg.getAttribute('data-speed-y')),
        top: bg.getBoundingClientRect().top - bg.parentNode.getBoundingClientRect().top +
            parseFloat(getComputedStyle(bg).backgroundPositionY),
    }));
}

async function nextFrames(page) {
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

async function main() {
    const [url, userDataDir, secondUrl] = process.argv.slice(2);
    if (!url || !userDataDir || !secondUrl) {
        console.log('usage: parallax_search_page.js <home url> <user data folder> <second page url>');
        return 2;
    }
    const browser = await launchBrowser(userDataDir, ['--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1']);
    const result = {problems: [], outside: [], searches: []};
    try {
        const page = await watchedPage(browser, result.problems);
        page.on('request', (request) => {
            if (!isLoopback(request.url()))
                result.outside.push(request.url());
        });
        await page.setViewport({width: 1200, height: 400, deviceScaleFactor: 1});
        await page.goto(url, {waitUntil: 'networkidle0', timeout: WAIT_MS});
        await page.evaluate(() => window.scrollTo(0, 0));
        await nextFrames(page);
        const before = await page.evaluate(backgroundPlaces);
        await page.evaluate(() => window.scrollTo(0, 200));
        await nextFrames(page);
        const after = await page.evaluate(backgroundPlaces);
        result.scrolled = await page.evaluate(() => window.pageYOffset);
        result.parallax = before.map((zone, i) => Object.assign({}, zone, {moved: after[i].top - zone.top}));
        await page.evaluate(() => window.scrollTo(0, 0));

        result.placeholder = await page.$eval('input.zq-search-action', (field) => field.getAttribute('placeholder'));
        result.scripts = await page.evaluate(() => document.querySelectorAll('script').length);
        result.searches.push(await search(page, 'home', 'enter'));
        result.searches.push(await search(page, 'about', 'button'));
        result.searches.push(await search(page, 'zzz', 'enter'));
        result.searches.push(await search(page, '', 'enter'));
        await page.close();

        const second = await watchedPage(browser, result.problems, 'second page: ');
        await second.setViewport({width: 1200, height: 400, deviceScaleFactor: 1});
        await second.goto(secondUrl, {waitUntil: 'networkidle0', timeout: WAIT_MS});
        result.buttonOnly = await second.evaluate(() => ({
            gui: typeof ZqFtSearchGui === 'object',
            dialogLibrary: typeof tingle === 'object',
        }));
        await second.click('div.zq-search-action');
        await second.waitForSelector('.tingle-modal--visible', {visible: true, ...WAIT});
        result.buttonOnly.message = await second.$eval('.tingle-modal--visible .zq-search-message',
                                                       (message) => message.textContent);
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
