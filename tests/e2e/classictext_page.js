// Loads a page with classic texts in headless Chromium at a window width and
// measures every element carrying a class "probe-<name>". Prints one JSON
// object:
//   {"errors": [...], "probes": {"<name>": {rect: [left, top, right, bottom],
//    spans: [{text, className, fontSize, fontWeight, fontStyle, textDecoration,
//    color, fontFamily}...], paragraphs: [{className, color}...],
//    links: [href...], floats: <number of visible floated blocks>}}}
// and exits with 0, or prints the problem and exits with another code.
// Usage: node classictext_page.js <page url> <fresh user data folder> <width>
// Chromium is /usr/bin/chromium unless TRVO_CHROMIUM names another; the
// puppeteer-core package is found through NODE_PATH.
'use strict';
const {launchBrowser, WAIT_MS} = require('./page_browser');

function measureProbes() {
    const probes = {};
    for (const element of document.querySelectorAll('[class*="probe-"]')) {
        const name = [...element.classList].find((c) => c.startsWith('probe-')).substring(6);
        const box = element.getBoundingClientRect();
        const spans = [...element.querySelectorAll('span')].map((span) => {
            const style = getComputedStyle(span);
            return {
                text: span.textContent,
                className: span.className,
                fontSize: style.fontSize,
                fontWeight: style.fontWeight,
                fontStyle: style.fontStyle,
                textDecoration: style.textDecorationLine,
                color: style.color,
                fontFamily: style.fontFamily,
            };
        });
        const paragraphs = [...element.querySelectorAll('p')].map(
            (p) => ({className: p.className, color: getComputedStyle(p).color}));
        const floats = [...element.querySelectorAll('div')].filter((div) => {
            const style = getComputedStyle(div);
            return style.float !== 'none' && div.getClientRects().length > 0;
        }).length;
        probes[name] = {
            rect: [box.left, box.top, box.right, box.bottom],
            spans,
            paragraphs,
            links: [...element.querySelectorAll('a[href]')].map((a) => a.getAttribute('href')),
            floats,
        };
    }
    return probes;
}

async function main() {
    const [url, userDataDir, width] = process.argv.slice(2);
    if (!url || !userDataDir || !width) {
        console.log('usage: classictext_page.js <page url> <user data folder> <width>');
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
        await page.setViewport({width: Number(width), height: 900});
        await page.goto(url, {waitUntil: 'load', timeout: WAIT_MS});
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
        result = {errors, probes: await page.evaluate(measureProbes)};
    } finally {
        await browser.close();
    }
    console.log(JSON.stringify(result));
    return 0;
}

main().then((code) => process.exit(code), (error) => {
    console.log('classictext_page.js: ' + error.message);
    process.exit(3);
});
