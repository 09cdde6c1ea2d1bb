// Loads a page in headless Chromium holding one button whose link animates
// clicks, and reports: whether its wrapper (".trvoRipple") holds the link's
// a element around the button box, the box's background before and while
// hovered, then clicks the box and reports whether a ripple wave was drawn
// in the wrapper, the status of the page the click led to and its address;
// last, every console error, page error and failed request. Prints one JSON
// object: {"problems", "wrapper", "anchorInside", "background",
// "hoverBackground", "ripple", "status", "landed"}.
// Usage:
//   node ripple_page.js <page url> <fresh user data folder>
// The browser is set up by page_browser.js.
'use strict';
const {launchBrowser, watchedPage, WAIT_MS} = require('./page_browser');

const BOX = '.trvoRipple .cont-button';

async function main() {
    const [url, userDataDir] = process.argv.slice(2);
    if (!url || !userDataDir) {
        console.log('usage: ripple_page.js <page url> <user data folder>');
        return 2;
    }
    const browser = await launchBrowser(userDataDir);
    const result = {problems: []};
    try {
        const page = await watchedPage(browser, result.problems);
        await page.setViewport({width: 1200, height: 800, deviceScaleFactor: 1});
        await page.goto(url, {waitUntil: 'load', timeout: WAIT_MS});
        Object.assign(result, await page.evaluate((selector) => {
            const wrapper = document.querySelector('.trvoRipple');
            const box = document.querySelector(selector);
            const anchor = wrapper ? wrapper.querySelector('a') : null;
            return {
                wrapper: !!wrapper,
                anchorInside: !!(anchor && box && anchor.contains(box)),
                background: box ? getComputedStyle(box).backgroundColor : null,
            };
        }, BOX));
        await page.hover(BOX);
        // The hover colour comes with a transition: wait for it to end.
        await page.waitForFunction((s, before) => {
            const box = document.querySelector(s);
            return getComputedStyle(box).backgroundColor !== before && box.getAnimations().length === 0;
        }, {timeout: WAIT_MS}, BOX, result.background);
        result.hoverBackground = await page.$eval(BOX, (box) => getComputedStyle(box).backgroundColor);
        // The wave is noted where it outlives the page change.
        await page.evaluate(() => {
            sessionStorage.removeItem('ripple');
            new MutationObserver((records) => {
                for (const record of records) {
                    for (const node of record.addedNodes) {
                        if (node.classList && node.classList.contains('trvo-ripple-wave'))
                            sessionStorage.setItem('ripple', 'drawn');
                    }
                }
            }).observe(document.querySelector('.trvoRipple'), {childList: true});
        });
        const [response] = await Promise.all([page.waitForNavigation({timeout: WAIT_MS}), page.click(BOX)]);
        result.status = response ? response.status() : 0;
        result.landed = page.url();
        result.ripple = await page.evaluate(() => sessionStorage.getItem('ripple') === 'drawn');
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
