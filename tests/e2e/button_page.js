// Loads a page in headless Chromium and reports, for every button box
// (".cont-button") by its title: its classes, its background before and
// while hovered, its label's left padding, the shine box's place inside its
// border and its corner, the icon font element's glyph, family and width,
// and the inline icon's size; then the web fonts fetched and every console
// error, page error and failed request. Prints one JSON object:
//   {"problems": [...], "fonts": [{"url", "status"}], "iconFontReady": bool,
//    "<title>": {"className", "background", "hoverBackground", "paddingLeft",
//                "shine": {...} | null, "icon": {...} | null, "svg": {...} | null}}
// Usage:
//   node button_page.js <page url> <fresh user data folder>
// The browser is set up by page_browser.js.
'use strict';
const {launchBrowser, watchedPage, WAIT_MS} = require('./page_browser');

async function main() {
    const [url, userDataDir] = process.argv.slice(2);
    if (!url || !userDataDir) {
        console.log('usage: button_page.js <page url> <user data folder>');
        return 2;
    }
    const browser = await launchBrowser(userDataDir);
    const result = {problems: [], fonts: []};
    try {
        const page = await watchedPage(browser, result.problems);
        page.on('response', (response) => {
            if (response.url().includes('/webfonts/'))
                result.fonts.push({url: response.url(), status: response.status()});
        });
        await page.setViewport({width: 1200, height: 800, deviceScaleFactor: 1});
        await page.goto(url, {waitUntil: 'load', timeout: WAIT_MS});
        await page.evaluate(() => document.fonts.ready);
        result.iconFontReady = await page.evaluate(() => document.fonts.check('900 16px "Font Awesome 5 Free"'));
        const titles = await page.$$eval('.cont-button', (boxes) => boxes.map((box) => box.title));
        for (const title of titles) {
            const selector = `.cont-button[title="${title}"]`;
            const shown = await page.$eval(selector, (box) => {
                const rect = box.getBoundingClientRect();
                const shine = box.querySelector('.halo-box');
                const icon = box.querySelector('i');
                const svg = box.querySelector('.trvo-preview-fa svg');
                // Relative to the box's inside, from which its absolutely placed children are placed.
                const place = (element) => {
                    const r = element.getBoundingClientRect();
                    return {left: r.left - rect.left - box.clientLeft, top: r.top - rect.top - box.clientTop,
                            width: r.width, height: r.height};
                };
                return {
                    className: box.className,
                    background: getComputedStyle(box).backgroundColor,
                    paddingLeft: getComputedStyle(box.querySelector('.text_content')).paddingLeft,
                    shine: shine ? {...place(shine), radius: getComputedStyle(shine).borderTopLeftRadius} : null,
                    icon: icon ? {content: getComputedStyle(icon, '::before').content,
                                  family: getComputedStyle(icon).fontFamily,
                                  width: icon.getBoundingClientRect().width} : null,
                    svg: svg ? place(svg) : null,
                };
            });
            await page.hover(selector);
            // The hover colour may come with a transition: wait for the change.
            await page.waitForFunction((s, before) => getComputedStyle(document.querySelector(s)).backgroundColor !== before,
                                       {timeout: 3000}, selector, shown.background).catch(() => {});
            shown.hoverBackground = await page.$eval(selector, (box) => getComputedStyle(box).backgroundColor);
            await page.mouse.move(0, 0);
            result[title] = shown;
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
