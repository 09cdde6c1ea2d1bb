// Loads a published page in headless Chromium and reports what markup in a
// text (an automatic translation, an edit in the site-texts tool) could have
// done there. Prints one JSON object:
//   {"problems": [...], "dialogs": <alert/confirm/prompt boxes opened>,
//    "injected": {images, handlers, scriptLinks, scripts},
//    "probes": {"<name>": {text, links: [href...]}}}
// where the probes are the elements carrying a class "probe-<name>", and
// exits with 0, or prints the problem and exits with another code.
// Usage: node translated_page.js <page url> <fresh user data folder>
'use strict';
const {launchBrowser, watchedPage, WAIT_MS} = require('./page_browser');

function inspectPage() {
    const handlers = [...document.querySelectorAll('*')].filter(
        (element) => [...element.attributes].some((attribute) => attribute.name.startsWith('on'))).length;
    const probes = {};
    for (const element of document.querySelectorAll('[class*="probe-"]')) {
        const name = [...element.classList].find((c) => c.startsWith('probe-')).substring(6);
        probes[name] = {
            text: element.textContent,
            links: [...element.querySelectorAll('a')].map((a) => a.getAttribute('href')),
        };
    }
    return {
        injected: {
            images: document.querySelectorAll('img[src="x"]').length,
            handlers,
            scriptLinks: document.querySelectorAll('a[href^="javascript:"]').length,
            scripts: [...document.scripts].filter((script) => script.textContent.includes('alert(1)')).length,
        },
        probes,
    };
}

async function main() {
    const [url, userDataDir] = process.argv.slice(2);
    if (!url || !userDataDir) {
        console.log('usage: translated_page.js <page url> <user data folder>');
        return 2;
    }
    const browser = await launchBrowser(userDataDir);
    const problems = [];
    let dialogs = 0;
    let result;
    try {
        const page = await watchedPage(browser, problems);
        page.on('dialog', async (dialog) => {
            dialogs += 1;
            await dialog.dismiss();
        });
        await page.goto(url, {waitUntil: 'load', timeout: WAIT_MS});
        await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => resolve())));
        result = await page.evaluate(inspectPage);
    } finally {
        await browser.close();
    }
    console.log(JSON.stringify({problems, dialogs, ...result}));
    return 0;
}

main().then((code) => process.exit(code), (error) => {
    console.log('translated_page.js: ' + error.message);
    process.exit(3);
});
