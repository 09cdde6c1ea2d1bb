// Loads a page with smart texts in headless Chromium and measures them.
// Each text carries the class "probe-<name>". Prints one JSON object:
//   {"errors": [...], "texts": {"<name>": {display, flexDirection, clientHeight,
//    scrollHeight, folded, wrapWidth, wrapCssWidth, links: [href...],
//    rect: [left, top, right, bottom], lines: [[left, top, right, bottom]...],
//    unfolded: {clientHeight, scrollHeight}}}}
// and exits with 0, or prints the problem and exits with another code.
// Usage: node smarttext_page.js <page url> <fresh user data folder> <width>
// Chromium is /usr/bin/chromium unless TRVO_CHROMIUM names another; the
// puppeteer-core package is found through NODE_PATH.
'use strict';
const puppeteer = require('puppeteer-core');

function measureTexts() {
    const texts = {};
    for (const element of document.querySelectorAll('[class*="probe-"]')) {
        const name = [...element.classList].find((c) => c.startsWith('probe-')).substring(6);
        const style = getComputedStyle(element);
        const wrap = element.querySelector('.trvo-smt-txt-wrap');
        let wrapCssWidth = null;
        for (const sheet of document.styleSheets) {
            let rules = [];
            try {
                rules = sheet.cssRules;
            } catch (error) {
                continue;
            }
            const visit = (list) => {
                for (const rule of list) {
                    if (rule.cssRules)
                        visit(rule.cssRules);
                    if (rule.selectorText && wrap && rule.selectorText.endsWith('.trvo-smt-txt-wrap') &&
                        element.matches(rule.selectorText.replace(/\s*\.trvo-smt-txt-wrap$/, '')) &&
                        (!rule.parentRule || !rule.parentRule.media || matchMedia(rule.parentRule.media.mediaText).matches))
                        wrapCssWidth = rule.style.width || wrapCssWidth;
                }
            };
            visit(rules);
        }
        const lines = [];
        if (wrap) {
            const walker = document.createTreeWalker(wrap, NodeFilter.SHOW_TEXT);
            for (let node = walker.nextNode(); node; node = walker.nextNode()) {
                const range = document.createRange();
                range.selectNodeContents(node);
                for (const r of range.getClientRects())
                    lines.push([r.left, r.top, r.right, r.bottom]);
            }
        }
        const box = element.getBoundingClientRect();
        texts[name] = {
            rect: [box.left, box.top, box.right, box.bottom],
            lines: lines,
            display: style.display,
            flexDirection: style.flexDirection,
            clientHeight: element.clientHeight,
            scrollHeight: element.scrollHeight,
            folded: element.querySelector('.trvo-read-more-control') !== null,
            wrapWidth: wrap ? wrap.getBoundingClientRect().width : -1,
            wrapCssWidth: wrapCssWidth,
            links: [...element.querySelectorAll('a[href]')]
                       .filter((a) => !a.classList.contains('trvo-read-more-control'))
                       .map((a) => a.getAttribute('href')),
        };
    }
    return texts;
}

async function main() {
    const [url, userDataDir, width] = process.argv.slice(2);
    if (!url || !userDataDir || !width) {
        console.log('usage: smarttext_page.js <page url> <user data folder> <width>');
        return 2;
    }
    const browser = await puppeteer.launch({
        executablePath: process.env.TRVO_CHROMIUM || '/usr/bin/chromium',
        ignoreDefaultArgs: true,
        pipe: true,
        args: ['--headless', '--no-sandbox', '--disable-gpu', '--hide-scrollbars', '--no-first-run',
               '--disable-background-networking', '--disable-component-update', '--disable-sync',
               '--user-data-dir=' + userDataDir, 'about:blank'],
    });
    const errors = [];
    let result;
    try {
        const page = await browser.newPage();
        page.on('console', (message) => {
            const source = message.location().url || '';
            if (message.type() === 'error' && !source.endsWith('/favicon.ico'))
                errors.push(message.text());
        });
        page.on('pageerror', (error) => errors.push(error.message));
        await page.setViewport({width: Number(width), height: 900});
        await page.goto(url, {waitUntil: 'load', timeout: 60000});
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
        await page.evaluate(() => TrvoReadMore.bind());
        const texts = await page.evaluate(measureTexts);
        const controls = await page.$$('.trvo-read-more-control');
        for (const control of controls)
            await control.click();
        const unfolded = await page.evaluate(measureTexts);
        for (const name of Object.keys(texts))
            texts[name].unfolded = {clientHeight: unfolded[name].clientHeight,
                                    scrollHeight: unfolded[name].scrollHeight,
                                    folded: unfolded[name].folded};
        result = {errors, texts};
    } finally {
        await browser.close();
    }
    console.log(JSON.stringify(result));
    return 0;
}

main().then((code) => process.exit(code), (error) => {
    console.log('smarttext_page.js: ' + error.message);
    process.exit(3);
});
