// Loads a page in headless Chromium and measures its probes (the elements
// with a data-probe attribute, and those with a class matching the pattern
// when one is given, named by that class) at each viewport width: their
// computed "left" and their bounding rectangle. Prints one JSON object on
// stdout:
//   {"<width>": {"<probe>": {"left": "10px", "rect": [x, y, width, height]}}}
// and exits with 0, or prints the problem and exits with another code.
// Usage:
//   node measure_page.js <page url> <fresh user data folder> <width>[,<width>...] [<class pattern>]
// Chromium is /usr/bin/chromium unless TRVO_CHROMIUM names another; the
// puppeteer-core package is found through NODE_PATH.
'use strict';
const {launchBrowser, WAIT_MS} = require('./page_browser');

async function measure(page, classPattern) {
    // Styles are applied by the next frame after a viewport change.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
    return page.evaluate((pattern) => {
        const probes = {};
        const measured = (element) => {
            const rect = element.getBoundingClientRect();
            return {left: getComputedStyle(element).left, rect: [rect.x, rect.y, rect.width, rect.height]};
        };
        for (const element of document.querySelectorAll('[data-probe]'))
            probes[element.dataset.probe] = measured(element);
        if (pattern) {
            const named = new RegExp('^(?:' + pattern + ')$');
            for (const element of document.querySelectorAll('[class]')) {
                const name = Array.from(element.classList).find((item) => named.test(item));
                if (name)
                    probes[name] = measured(element);
            }
        }
        return {viewport: window.innerWidth, probes};
    }, classPattern || '');
}

async function main() {
    const [url, userDataDir, widthList, classPattern] = process.argv.slice(2);
    if (!url || !userDataDir || !widthList) {
        console.log('usage: measure_page.js <page url> <user data folder> <width>[,<width>...] [<class pattern>]');
        return 2;
    }
    const browser = await launchBrowser(userDataDir);
    const result = {};
    try {
        const page = await browser.newPage();
        await page.goto(url, {waitUntil: 'load', timeout: WAIT_MS});
        for (const width of widthList.split(',').map(Number)) {
            await page.setViewport({width, height: 600});
            const measured = await measure(page, classPattern);
            if (measured.viewport !== width) {
                console.log('viewport is ' + measured.viewport + ' px wide instead of ' + width);
                return 1;
            }
            result[width] = measured.probes;
        }
    } finally {
        await browser.close();
    }
    console.log(JSON.stringify(result));
    return 0;
}

main().then((code) => process.exit(code), (error) => {
    console.log('measure_page.js: ' + error.message);
    process.exit(3);
});
