// Loads a page with a gallery in headless Chromium at one viewport width,
// reports the visibility of its thumbnail links, clicks the first one and
// reports what the picture viewer shows; and every console error, page
// error and failed request. Prints one JSON object:
//   {"problems": [...], "thumbs": ["visible", ...], "viewer": {"shown": true,
//    "image": "<address of the picture shown>", "caption": "<caption text>"}}
// Usage:
//   node gallery_page.js <page url> <fresh user data folder> <width>
// The browser is set up by page_browser.js.
'use strict';
const {launchBrowser, watchedPage, WAIT_MS} = require('./page_browser');

async function main() {
    const [url, userDataDir, width] = process.argv.slice(2);
    if (!url || !userDataDir || !width) {
        console.log('usage: gallery_page.js <page url> <user data folder> <width>');
        return 2;
    }
    const browser = await launchBrowser(userDataDir);
    const result = {problems: []};
    try {
        const page = await watchedPage(browser, result.problems);
        await page.setViewport({width: Number(width), height: 800, deviceScaleFactor: 1});
        await page.goto(url, {waitUntil: 'load', timeout: WAIT_MS});
        result.thumbs = await page.evaluate(() => {
            const states = [];
            for (let i = 0; ; ++i) {
                const link = document.querySelector('a.thumb' + i);
                if (!link)
                    return states;
                states.push(getComputedStyle(link).visibility);
            }
        });
        await page.click('a.thumb0');
        // The viewer shows the picture once the slide's image has loaded.
        await page.waitForFunction(() => {
            const viewer = document.getElementById('blueimp-gallery');
            const image = viewer && viewer.querySelector('.slide-active img, .slide-active .slide-content');
            return viewer && getComputedStyle(viewer).display !== 'none' && image &&
                   (image.complete === undefined || image.complete);
        }, {timeout: WAIT_MS});
        result.viewer = await page.evaluate(() => {
            const viewer = document.getElementById('blueimp-gallery');
            const image = viewer.querySelector('.slide-active img, .slide-active .slide-content');
            const caption = viewer.querySelector('.trvo-gallery-caption');
            return {
                shown: getComputedStyle(viewer).display !== 'none',
                image: image ? (image.currentSrc || image.src || '') : '',
                natural: image && image.naturalWidth ? [image.naturalWidth, image.naturalHeight] : [],
                caption: caption ? caption.textContent : '',
            };
        });
    } catch (error) {
        result.problems.push('script: ' + error.message);
    } finally {
        await browser.close();
    }
    console.log(JSON.stringify(result));
    return 0;
}

main().then((code) => process.exit(code), (error) => {
    console.log(JSON.stringify({problems: ['script: ' + error.message]}));
    process.exit(1);
});
