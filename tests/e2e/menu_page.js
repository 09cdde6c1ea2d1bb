// Loads a page holding one menu in headless Chromium, on a small and on a
// large window, and reports what a visitor sees and reaches:
// - "small" (320 x 640): whether the small-screen button shows and how many
//   bar items have a box, the icon's fill, height and gap to the menu's
//   right edge; after a click on the button its aria-expanded, the panel's
//   font size and entries; the entries shown after a first tap on
//   "Services", where a second tap leads ("<path> <status>"); whether Escape
//   closes a panel opened again, and aria-expanded then;
// - "large" (1024 x 800, the 960 screen): whether the button shows, the bar's font size, the
//   class names of the bar's own list and how it aligns its items, the
//   list of "Services" once hovered and once reached with Tab ("shown",
//   "width", "shadow"), where "Services", "Contact" and "English" lead, the
//   entries of the English page, and the bar's top after a 1000 px scroll.
// Then every console error, page error and failed request. Prints one JSON
// object {"problems": [...], "small": {...}, "large": {...}}.
// Usage:
//   node menu_page.js <French page url> <fresh user data folder> <English page url>
// The browser is set up by page_browser.js.
'use strict';
const {launchBrowser, watchedPage, WAIT_MS} = require('./page_browser');

const WAIT = {timeout: WAIT_MS};

// The element of the selector whose label is the text.
async function byLabel(page, selector, text) {
    const handle = await page.evaluateHandle((s, t) => {
        const label = (element) => element.textContent.split('\u00a0')[0].trim();
        return Array.from(document.querySelectorAll(s)).find((element) => label(element) === t) || null;
    }, selector, text);
    const element = handle.asElement();
    if (!element)
        throw new Error(`no ${selector} labelled ${text}`);
    return element;
}

// Where a click on the element leads: "<path> <status>".
async function follow(page, element) {
    const [response] = await Promise.all([page.waitForNavigation({waitUntil: 'load', ...WAIT}), element.click()]);
    return new URL(page.url()).pathname + ' ' + (response ? response.status() : 0);
}

function shownEntries(page, selector) {
    return page.$$eval(selector, (elements) => elements.filter((element) => element.offsetParent !== null)
        .map((element) => element.textContent.split('\u00a0')[0].trim()));
}

async function small(page, url) {
    await page.setViewport({width: 320, height: 640, deviceScaleFactor: 1});
    await page.goto(url, {waitUntil: 'load', timeout: WAIT_MS});
    const shown = await page.evaluate(() => {
        const button = document.querySelector('.trvo-menu-bt-hamburger');
        const svg = button.querySelector('svg');
        const icon = svg.getBoundingClientRect();
        const wrapper = document.querySelector('.trvo-menu-wrapper').getBoundingClientRect();
        const boxes = Array.from(document.querySelectorAll('.trvo-menu-item'))
            .filter((item) => item.getBoundingClientRect().width > 0);
        return {
            buttonShown: getComputedStyle(button).display !== 'none' && button.getBoundingClientRect().width > 0,
            barItemsShown: boxes.length,
            iconFill: getComputedStyle(svg).fill,
            iconHeight: icon.height,
            iconRightGap: wrapper.right - icon.right,
        };
    });
    await page.click('.trvo-menu-bt-hamburger');
    await page.waitForSelector('.trvoBgMenu', {visible: true, ...WAIT});
    shown.expandedOpen = await page.$eval('.trvo-menu-bt-hamburger', (b) => b.getAttribute('aria-expanded'));
    shown.panelFontSize = await page.$eval('.trvoBgMenu', (panel) => getComputedStyle(panel).fontSize);
    shown.panelEntries = await shownEntries(page, '.trvoBgMenu .trvoMenuPageItem');
    const before = shown.panelEntries.length;
    const services = await byLabel(page, '.trvoBgMenu .trvoMenuPageItem', 'Services');
    await services.click();
    await page.waitForFunction((count) => Array.from(document.querySelectorAll('.trvoBgMenu .trvoMenuPageItem'))
        .filter((element) => element.offsetParent !== null).length > count, WAIT, before);
    const after = await shownEntries(page, '.trvoBgMenu .trvoMenuPageItem');
    shown.afterFirstTap = after.filter((label) => !shown.panelEntries.includes(label));
    shown.secondTap = await follow(page, services);

    await page.goto(url, {waitUntil: 'load', timeout: WAIT_MS});
    await page.click('.trvo-menu-bt-hamburger');
    await page.waitForSelector('.trvoBgMenu', {visible: true, ...WAIT});
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.querySelector('.trvoBgMenu'), WAIT)
        .then(() => { shown.closedByEscape = true; }, () => { shown.closedByEscape = false; });
    shown.expandedClosed = await page.$eval('.trvo-menu-bt-hamburger', (b) => b.getAttribute('aria-expanded'));
    return shown;
}

// The list of "Services" on the bar.
function servicesList(page) {
    return page.evaluate(() => {
        const entry = Array.from(document.querySelectorAll('.trvo-menu-frame-main > li'))
            .find((li) => li.firstElementChild.textContent.split('\u00a0')[0].trim() === 'Services');
        const list = entry.querySelector('.trvo-menu-frame');
        const style = getComputedStyle(list);
        return {shown: style.display !== 'none' && list.getBoundingClientRect().width > 0,
                width: list.getBoundingClientRect().width, shadow: style.boxShadow};
    });
}

async function large(page, url, englishUrl) {
    // The widest screen's rules hold beyond its own width.
    await page.setViewport({width: 1024, height: 800, deviceScaleFactor: 1});
    await page.goto(url, {waitUntil: 'load', timeout: WAIT_MS});
    const shown = await page.evaluate(() => ({
        buttonShown: getComputedStyle(document.querySelector('.trvo-menu-bt-hamburger')).display !== 'none',
        barFontSize: getComputedStyle(document.querySelector('.trvo-menu')).fontSize,
        barClasses: Array.from(document.querySelector('.trvo-menu-frame-main').classList),
        barJustify: getComputedStyle(document.querySelector('.trvo-menu-frame-main')).justifyContent,
    }));
    const bar = '.trvo-menu-frame-main > li > .trvo-menu-item';
    await (await byLabel(page, bar, 'Services')).hover();
    shown.hover = await servicesList(page);
    await page.mouse.move(0, 700);
    // Tab through the page until the entry has the focus.
    for (let presses = 0; presses < 40; presses++) {
        await page.keyboard.press('Tab');
        const focused = await page.evaluate(() => document.activeElement &&
            document.activeElement.textContent.split('\u00a0')[0].trim() === 'Services');
        if (focused)
            break;
    }
    shown.focus = await servicesList(page);
    shown.services = await follow(page, await byLabel(page, bar, 'Services'));
    await page.goto(url, {waitUntil: 'load', timeout: WAIT_MS});
    shown.contact = await follow(page, await byLabel(page, bar, 'Contact'));
    await page.goto(url, {waitUntil: 'load', timeout: WAIT_MS});
    shown.english = await follow(page, await byLabel(page, bar, 'English'));
    await page.goto(englishUrl, {waitUntil: 'load', timeout: WAIT_MS});
    shown.englishEntries = await shownEntries(page, bar);

    await page.goto(url, {waitUntil: 'load', timeout: WAIT_MS});
    await page.evaluate(() => window.scrollTo(0, 1000));
    await page.waitForFunction(() => window.pageYOffset >= 1000 &&
        Math.abs(document.querySelector('.trvo-menu').getBoundingClientRect().top) <= 1, WAIT).catch(() => {});
    shown.stickyTop = await page.evaluate(() => document.querySelector('.trvo-menu').getBoundingClientRect().top);
    shown.scrolled = await page.evaluate(() => window.pageYOffset);
    return shown;
}

async function main() {
    const [url, userDataDir, englishUrl] = process.argv.slice(2);
    if (!url || !userDataDir || !englishUrl) {
        console.log('usage: menu_page.js <French page url> <user data folder> <English page url>');
        return 2;
    }
    const browser = await launchBrowser(userDataDir);
    const result = {problems: []};
    try {
        const page = await watchedPage(browser, result.problems);
        result.small = await small(page, url);
        result.large = await large(page, url, englishUrl).catch(async (error) => {
            result.problems.push('large window: ' + error.message);
            return page.evaluate(() => ({
                width: window.innerWidth,
                bar: getComputedStyle(document.querySelector('.trvo-menu')).display,
                items: Array.from(document.querySelectorAll('.trvo-menu-frame-main > li > .trvo-menu-item'))
                    .map((item) => [item.textContent, JSON.stringify(item.getBoundingClientRect())]),
            }));
        });
        await page.close();
    } finally {
        await browser.close();
    }
    console.log(JSON.stringify(result));
    return 0;
}

main().then((code) => process.exit(code), (error) => {
    console.log(String(error && error.stack || error));
    process.exit(1);
});
