// Loads a page holding the social bar and the cookie banner in headless
// Chromium, every host but the loopback address unresolvable, and reports:
// the bar's links (right edge offset and top) before and while the pointer
// is over the first one; at each viewport width, where the bar and its links
// stand, once their transitions have ended, and what they cover at the top
// and at the end of the page; the banner's classes, message,
// "learn more" link, whether it pushes the page down; with "follow-link",
// where the link opens when clicked (the page itself or a new window); the
// consent cookie after the dismiss button is pressed and whether a banner
// shows after a reload; every request that left the loopback address and
// every problem of the page (page_browser.js). The hover and the banner are
// looked at at the first width. Every wait has a deadline. Prints one JSON
// object:
//   {"problems", "outside", "links": [{"right", "top"}], "hovered": [...],
//    "screens": {"<width>": {"bar": [x, y, width, height], "links": [{"rect", "label"}],
//                "covered": [classes of the page's components a link lies over],
//                "coveredAtEnd": [the same once the page is scrolled to its end]}},
//    "banner": {...}, "learnMore": {"href", "rel", "pageUrl", "otherPages", "storage"}, "cookie",
//    "shownAfterReload"}
// Usage:
//   node social_banner_page.js <page url> <fresh user data folder> <width>[,<width>...] [follow-link]
'use strict';
const {launchBrowser, watchedPage, isLoopback, WAIT_MS} = require('./page_browser');

// Once the styles of the viewport apply and every transition has ended.
async function settled(page) {
    await page.waitForFunction(() => document.getAnimations().every((animation) => animation.playState !== 'running'),
                               {timeout: WAIT_MS, polling: 'raf'});
}

// Where the bar and its links stand, and the classes of the page's
// components shown in the window that a link of the bar lies over. Runs in
// the page.
function measureBar() {
    const rectOf = (element) => {
        const rect = element.getBoundingClientRect();
        return [rect.x, rect.y, rect.width, rect.height];
    };
    const bar = document.querySelector('.zqBlockSocialBar');
    const links = Array.from(document.querySelectorAll('.zqBlockSocialBar .fl-fl'));
    const meets = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    const covered = Array.from(document.querySelectorAll('.blockPage [class*="comp_"]')).filter((element) => {
        const rect = element.getBoundingClientRect();
        const style = getComputedStyle(element);
        return rect.width > 0 && rect.height > 0 && style.visibility === 'visible' &&
               links.some((link) => meets(rect, link.getBoundingClientRect()));
    });
    return {
        bar: bar ? rectOf(bar) : null,
        covered: covered.map((element) => element.className),
        links: links.map((link) => {
            const label = link.querySelector('.zqText');
            return {rect: rectOf(link), label: label !== null && getComputedStyle(label).display !== 'none'};
        }),
    };
}

// Scrolls the page as near to the top as it goes.
async function scrollTo(page, top) {
    await page.evaluate((y) => window.scrollTo(0, y), top);
    await page.waitForFunction((y) => {
        const scroller = document.scrollingElement;
        const reached = Math.max(0, Math.min(y, scroller.scrollHeight - scroller.clientHeight));
        return Math.abs(scroller.scrollTop - reached) < 1;
    }, {timeout: WAIT_MS, polling: 'raf'}, top);
    await settled(page);
}

// The bar at the top of the page, with what its links cover once the page
// is scrolled to its end ("coveredAtEnd").
async function barGeometry(page) {
    await settled(page);
    const geometry = await page.evaluate(measureBar);
    await scrollTo(page, await page.evaluate(() => document.scrollingElement.scrollHeight));
    geometry.coveredAtEnd = (await page.evaluate(measureBar)).covered;
    await scrollTo(page, 0);
    return geometry;
}

// Clicks the banner's "learn more" link and reports its rel attribute, where
// it opened (the address of the page afterwards and of every other page of
// the browser) and what the site's local storage holds then.
async function followLearnMore(browser, page) {
    const {href, rel} = await page.$eval('.cc-window .cc-link', (link) => ({href: link.href, rel: link.rel}));
    const landed = Promise.race([
        page.waitForNavigation({timeout: WAIT_MS}),
        browser.waitForTarget((target) => target.type() === 'page' && target !== page.target() &&
                              target.url() === href, {timeout: WAIT_MS}),
    ]).catch(() => {});
    await page.click('.cc-window .cc-link');
    await landed;
    const otherPages = browser.targets().filter((target) => target.type() === 'page' && target !== page.target() &&
                                                 target.url() !== 'about:blank');
    const report = {href, rel, pageUrl: page.url(), otherPages: otherPages.map((target) => target.url()),
                    storage: await page.evaluate(() => Object.assign({}, localStorage))};
    for (const target of otherPages)
        await (await target.page()).close();
    return report;
}

function linkPlaces() {
    return Array.from(document.querySelectorAll('.zqBlockSocialBar .fl-fl')).map((link) => {
        const style = getComputedStyle(link);
        return {right: style.right, top: style.top};
    });
}

async function main() {
    const [url, userDataDir, widthList, follow] = process.argv.slice(2);
    if (!url || !userDataDir || !widthList) {
        console.log('usage: social_banner_page.js <page url> <user data folder> <width>[,<width>...] [follow-link]');
        return 2;
    }
    const widths = widthList.split(',').map(Number);
    const browser = await launchBrowser(userDataDir, ['--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1']);
    const result = {problems: [], outside: []};
    try {
        const page = await watchedPage(browser, result.problems);
        page.on('request', (request) => {
            if (!isLoopback(request.url()))
                result.outside.push(request.url());
        });
        await page.setViewport({width: widths[0], height: 900, deviceScaleFactor: 1});
        await page.goto(url, {waitUntil: 'networkidle0', timeout: WAIT_MS});
        await page.waitForSelector('.cc-window', {timeout: WAIT_MS});
        result.screens = {};
        for (const width of widths) {
            await page.setViewport({width, height: 900, deviceScaleFactor: 1});
            result.screens[width] = await barGeometry(page);
        }
        await page.setViewport({width: widths[0], height: 900, deviceScaleFactor: 1});
        await barGeometry(page);
        // Each width loads its own sizes of the pictures: let them arrive
        // before a click or a reload cuts them short.
        await page.waitForNetworkIdle({idleTime: 500, timeout: WAIT_MS}).catch(() => {});
        result.links = await page.evaluate(linkPlaces);
        if (result.links.length > 0) {
            await page.hover('.zqBlockSocialBar .float-fb_0');
            // The tabs slide in a quarter of a second.
            await page.waitForFunction(() => Array.from(document.querySelectorAll('.zqBlockSocialBar .fl-fl'))
                .every((link) => getComputedStyle(link).right === '0px'), {timeout: WAIT_MS}).catch(() => {});
            result.hovered = await page.evaluate(linkPlaces);
            await page.mouse.move(0, 450);
        }
        result.banner = await page.evaluate(() => {
            const banner = document.querySelector('.cc-window');
            const link = banner.querySelector('.cc-link');
            const container = document.querySelector('.blockPagecontainer');
            return {
                classes: banner.className,
                message: banner.querySelector('.cc-message').textContent,
                dismiss: banner.querySelector('.cc-dismiss').textContent,
                link: link ? link.textContent : null,
                href: link ? link.getAttribute('href') : null,
                pageTop: container ? container.getBoundingClientRect().top : null,
                bannerHeight: banner.getBoundingClientRect().height,
            };
        });
        if (follow === 'follow-link' && result.banner.link !== null) {
            result.learnMore = await followLearnMore(browser, page);
            if (page.url() !== url) {
                await page.goto(url, {waitUntil: 'networkidle0', timeout: WAIT_MS});
                await page.waitForSelector('.cc-window', {timeout: WAIT_MS});
            }
        }
        await page.click('.cc-dismiss');
        await page.waitForFunction(() => document.cookie.indexOf('cookieconsent_status=') >= 0,
                                   {timeout: WAIT_MS}).catch(() => {});
        result.cookie = await page.evaluate(() => document.cookie);
        await page.reload({waitUntil: 'networkidle0', timeout: WAIT_MS});
        // The script runs on load: wait until it ran before looking.
        await page.waitForFunction(() => window.cookieconsent && document.readyState === 'complete',
                                   {timeout: WAIT_MS});
        result.shownAfterReload = await page.evaluate(() => Array.from(document.querySelectorAll('.cc-window'))
            .some((banner) => !banner.classList.contains('cc-invisible') &&
                  getComputedStyle(banner).display !== 'none'));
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
