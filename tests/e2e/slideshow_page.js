// Loads a page in headless Chromium once per viewport width and reports, for
// each, what the first slideshow carousel of the page shows once its first
// picture has loaded: the number of slides, the address of the active
// slide's picture, the carousel's classes and caption band; and every
// console error, page error and failed request. Prints one JSON object:
//   {"problems": [...], "<width>": {"slides": n, "src": "...", "classes": "...", "caption": "..."}}
// Usage:
//   node slideshow_page.js <page url> <fresh user data folder> <width>[,<width>...]
// The browser is set up by page_browser.js.
'use strict';
const {launchBrowser, watchedPage, WAIT_MS} = require('./page_browser');

async function main() {
    const [url, userDataDir, widthList] = process.argv.slice(2);
    if (!url || !userDataDir || !widthList) {
        console.log('usage: slideshow_page.js <page url> <user data folder> <width>[,<width>...]');
        return 2;
    }
    const browser = await launchBrowser(userDataDir);
    const result = {problems: []};
    try {
        for (const width of widthList.split(',').map(Number)) {
            const page = await watchedPage(browser, result.problems, width + ': ');
            await page.setViewport({width, height: 800, deviceScaleFactor: 1});
            await page.goto(url, {waitUntil: 'load', timeout: WAIT_MS});
            await page.waitForFunction(() => {
                const img = document.querySelector('.trvo-carousel .slide-active img');
                return img && img.complete && img.naturalWidth > 0;
            }, {timeout: WAIT_MS});
            result[width] = await page.evaluate(() => {
                const carousel = document.querySelector('.trvo-carousel');
                const caption = carousel.querySelector('.trvo-slideshow-text-wrap');
                return {
                    slides: carousel.querySelectorAll('.slides > .slide').length,
                    src: carousel.querySelector('.slide-active img').currentSrc,
                    classes: carousel.className,
                    caption: caption ? caption.textContent : null,
                };
            });
            await page.close();
        }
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
