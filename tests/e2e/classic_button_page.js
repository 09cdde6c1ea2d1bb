// Loads a page in headless Chromium holding one classic button and reports
// its box's background image, the size of its shine (".halo-box"), the text
// its label shows, whether the label holds elements, its title attribute,
// then, once the pointer is over the box and its background has changed,
// the box's background image and the label's colour; last, every console
// error, page error and failed request. Prints one JSON object:
// {"problems", "found", "backgroundImage", "haloWidth", "haloHeight",
// "label", "labelElements", "title", "hoverBackgroundImage", "hoverColor"}.
// Usage:
//   node classic_button_page.js <page url> <fresh user data folder>
// The browser is set up by page_browser.js.
'use strict';
const {launchBrowser, watchedPage, WAIT_MS} = require('./page_browser');

async function main() {
    const [url, userDataDir] = process.argv.slice(2);
    if (!url || !userDataDir) {
        console.log('usage: classic_button_page.js <page url> <user data folder>');
        return 2;
    }
    const browser = await launchBrowser(userDataDir);
    const result = {problems: []};
    try {
        const page = await watchedPage(browser, result.problems);
        await page.setViewport({width: 1200, height: 800, deviceScaleFactor: 1});
        await page.goto(url, {waitUntil: 'load', timeout: WAIT_MS});
        Object.assign(result, await page.evaluate(() => {
            const halo = document.querySelector('.halo-box');
            const box = halo ? halo.parentElement : null;
            const label = box ? box.querySelector('.text_content span') : null;
            if (!box || !label)
                return {found: false};
            const shine = halo.getBoundingClientRect();
            return {
                found: true,
                backgroundImage: getComputedStyle(box).backgroundImage,
                haloWidth: shine.width,
                haloHeight: shine.height,
                label: label.textContent,
                labelElements: label.children.length,
                title: box.getAttribute('title'),
            };
        }));
        if (result.found) {
            const box = await page.evaluateHandle(() => document.querySelector('.halo-box').parentElement);
            await box.hover();
            // The hover look may come with a transition: wait for it to end.
            await page.waitForFunction((element, before) => {
                return getComputedStyle(element).backgroundImage !== before && element.getAnimations().length === 0;
            }, {timeout: WAIT_MS}, box, result.backgroundImage);
            Object.assign(result, await box.evaluate((element) => ({
                hoverBackgroundImage: getComputedStyle(element).backgroundImage,
                hoverColor: getComputedStyle(element.querySelector('.text_content span')).color,
            })));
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
