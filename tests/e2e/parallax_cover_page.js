// Loads a page holding one parallax zone as wide as the window in headless
// Chromium, the window of the given width, and at each scroll position takes
// a picture of the window. Prints one JSON object:
// - "problems" of the page (page_browser.js);
// - "window": the window's width;
// - "shots": for each scroll position, {scroll, file, zone}, with zone the
//   zone's [x, y, width, height] in the window and file the picture of the
//   window (PNG) in the folder given.
// Usage:
//   node parallax_cover_page.js <url> <user data folder> <width> <scrolls, comma-separated> <picture folder>
'use strict';
const path = require('path');
const {launchBrowser, watchedPage, WAIT_MS} = require('./page_browser');

async function nextFrames(page) {
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

async function main() {
    const [url, userDataDir, widthText, scrollsText, folder] = process.argv.slice(2);
    if (!url || !userDataDir || !widthText || !scrollsText || !folder) {
        console.log('usage: parallax_cover_page.js <url> <user data folder> <width> <scrolls> <picture folder>');
        return 2;
    }
    const width = Number(widthText);
    const browser = await launchBrowser(userDataDir);
    const result = {problems: [], shots: []};
    try {
        const page = await watchedPage(browser, result.problems);
        await page.setViewport({width, height: 700, deviceScaleFactor: 1});
        await page.goto(url, {waitUntil: 'networkidle0', timeout: WAIT_MS});
        result.window = await page.evaluate(() => window.innerWidth);
        for (const scroll of scrollsText.split(',').map(Number)) {
            await page.evaluate((y) => window.scrollTo(0, y), scroll);
            await nextFrames(page);
            // The picture is drawn once its file is decoded.
            await page.evaluate(() => Promise.all(Array.from(document.querySelectorAll('.trvoParallaxV3-bg'))
                .map((bg) => {
                    const picture = new Image();
                    picture.src = getComputedStyle(bg).backgroundImage.replace(/^url\("?|"?\)$/g, '');
                    return picture.decode().catch(() => null);
                })));
            await nextFrames(page);
            const zone = await page.$eval('.trvoCompFluid', (element) => {
                const rect = element.getBoundingClientRect();
                return [rect.x, rect.y, rect.width, rect.height];
            });
            const file = path.join(folder, 'window-' + width + '-' + scroll + '.png');
            await page.screenshot({path: file});
            result.shots.push({scroll: await page.evaluate(() => window.pageYOffset), file, zone});
        }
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
