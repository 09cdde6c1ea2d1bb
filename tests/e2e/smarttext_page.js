// Loads a page with smart texts in headless Chromium and measures them.
// Each text carries the class "probe-<name>". Prints one JSON object:
//   {"errors": [...], "requests": [url...], "fonts": [{family, status}...],
//    "texts": {"<name>": {display, flexDirection, clientHeight,
//    scrollHeight, folded, wrapWidth, wrapCssWidth, links: [href...],
//    rect: [left, top, right, bottom], lines: [[left, top, right, bottom, covered]...],
//    blockFontFamily, blockFontSize, unfolded: {clientHeight, scrollHeight}}}}
// and exits with 0, or prints the problem and exits with another code.
// Usage: node smarttext_page.js <page url> <fresh user data folder> <width> [<font css file>]
// Requests leave the loopback interface never: a request for the web-font
// catalogue's style sheets is answered with the content of the font css
// file when one is given; any other one is refused.
// Chromium is /usr/bin/chromium unless TRVO_CHROMIUM names another; the
// puppeteer-core package is found through NODE_PATH.
'use strict';
const {launchBrowser, WAIT_MS} = require('./page_browser');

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
                for (const r of range.getClientRects()) {
                    // Whether something else is drawn over the middle of the line.
                    const top = document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
                    lines.push([r.left, r.top, r.right, r.bottom, !!top && !element.contains(top)]);
                }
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
            blockFontFamily: wrap && wrap.firstElementChild ?
                getComputedStyle(wrap.firstElementChild).fontFamily : null,
            blockFontSize: wrap && wrap.firstElementChild ?
                getComputedStyle(wrap.firstElementChild).fontSize : null,
            wrapCssWidth: wrapCssWidth,
            links: [...element.querySelectorAll('a[href]')]
                       .filter((a) => !a.classList.contains('trvo-read-more-control'))
                       .map((a) => a.getAttribute('href')),
        };
    }
    return texts;
}

async function main() {
    const [url, userDataDir, width, fontCssFile] = process.argv.slice(2);
    const fontCss = fontCssFile ? require('fs').readFileSync(fontCssFile, 'utf8') : null;
    if (!url || !userDataDir || !width) {
        console.log('usage: smarttext_page.js <page url> <user data folder> <width>');
        return 2;
    }
    const browser = await launchBrowser(userDataDir);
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
        const requests = [];
        await page.setRequestInterception(true);
        page.on('request', (request) => {
            const address = request.url();
            requests.push(address);
            const target = new URL(address);
            const loopback = target.hostname === '127.0.0.1' || target.hostname === 'localhost';
            if (loopback || !target.protocol.startsWith('http'))
                request.continue();
            else if (fontCss !== null && address.startsWith('https://fonts.googleapis.com/'))
                request.respond({status: 200, contentType: 'text/css', body: fontCss});
            else
                request.abort();
        });
        await page.setViewport({width: Number(width), height: 2400});
        await page.goto(url, {waitUntil: 'load', timeout: WAIT_MS});
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
        await page.evaluate(() => document.fonts.ready);
        const fonts = await page.evaluate(
            () => [...document.fonts].map((font) => ({family: font.family, status: font.status})));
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
        result = {errors, requests, fonts, texts};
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
