// Loads a page in headless Chromium with every request that leaves the
// machine refused and recorded, moves the pointer over, clicks and focuses
// every element but the links, then prints one JSON object:
//   {"problems": [...console and page errors, failed requests...],
//    "outside": [addresses the page asked outside 127.0.0.1 and files],
//    "injected": the value a script put into window.trvoInjected, or null,
//    "handlers": ["<element> <attribute>=<value>" for each event handler attribute],
//    "scriptLinks": <links whose address is a script>,
//    "links": [the address of each link, as written],
//    "texts": [{"text": <shown text>, "fixed": <elements placed out of the
//               flow: fixed or sticky, or given a layer order>,
//               "embedded": <pictures, form fields and embedded documents>}
//              for each classic text zone (class "trvoText")]}
// and exits with 0, or prints the problem and exits with another code.
// Usage: node injection_page.js <page url> <fresh user data folder>
// Chromium is /usr/bin/chromium unless TRVO_CHROMIUM names another; the
// puppeteer-core package is found through NODE_PATH.
'use strict';
const {launchBrowser, watchedPage, WAIT_MS} = require('./page_browser');

function isLocal(address) {
    try {
        const url = new URL(address);
        return url.protocol === 'file:' || url.protocol === 'data:' || url.protocol === 'about:' ||
            url.hostname === '127.0.0.1' || url.hostname === 'localhost';
    } catch (error) {
        return false;
    }
}

// Runs in the page: what a user's pointer and keyboard would set off.
function actOnEveryElement() {
    for (const element of document.querySelectorAll('body *')) {
        for (const type of ['mouseover', 'mouseenter', 'mousemove', 'mousedown', 'mouseup'])
            element.dispatchEvent(new MouseEvent(type, {bubbles: true}));
        if (!element.closest('a'))
            element.dispatchEvent(new MouseEvent('click', {bubbles: true}));
        if (typeof element.focus === 'function')
            element.focus();
    }
    return new Promise((resolve) => setTimeout(resolve, 300));
}

function inspect() {
    const handlers = [];
    for (const element of document.querySelectorAll('*')) {
        for (const attribute of element.attributes) {
            if (attribute.name.toLowerCase().startsWith('on'))
                handlers.push(element.tagName.toLowerCase() + ' ' + attribute.name + '=' + attribute.value);
        }
    }
    const links = [...document.querySelectorAll('a[href]')].map((a) => a.getAttribute('href'));
    const scriptLinks = links.filter((href) => href.trim().toLowerCase().startsWith('javascript:')).length;
    const texts = [...document.querySelectorAll('.trvoText')].map((zone) => ({
        text: zone.innerText,
        fixed: [...zone.querySelectorAll('*')].filter((element) => {
            const style = getComputedStyle(element);
            return style.position === 'fixed' || style.position === 'sticky' || style.zIndex !== 'auto';
        }).length,
        embedded: zone.querySelectorAll('img, input, textarea, select, button, iframe, object, embed, svg')
            .length,
    }));
    return {injected: window.trvoInjected === undefined ? null : String(window.trvoInjected), handlers,
            scriptLinks, links, texts};
}

async function main() {
    const [url, userDataDir] = process.argv.slice(2);
    if (!url || !userDataDir) {
        console.log('usage: injection_page.js <page url> <user data folder>');
        return 2;
    }
    // No name is looked up: a request that escaped the interception fails here.
    const browser = await launchBrowser(userDataDir, ['--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1, EXCLUDE localhost']);
    const problems = [];
    const outside = [];
    let result;
    try {
        const page = await watchedPage(browser, problems);
        await page.setRequestInterception(true);
        page.on('request', (request) => {
            if (isLocal(request.url())) {
                request.continue();
                return;
            }
            outside.push(request.url());
            request.abort();
        });
        await page.setViewport({width: 1024, height: 900});
        await page.goto(url, {waitUntil: 'load', timeout: WAIT_MS});
        await page.evaluate(actOnEveryElement);
        result = await page.evaluate(inspect);
    } finally {
        await browser.close();
    }
    // An outside request refused here also shows as a failed request.
    result.problems = problems.filter((problem) => !outside.some((address) => problem.includes(address)));
    result.outside = outside;
    console.log(JSON.stringify(result));
    return 0;
}

main().then((code) => process.exit(code), (error) => {
    console.log('injection_page.js: ' + error.message);
    process.exit(3);
});
