// Loads a published page with check inputs of second-generation forms in
// headless Chromium, every host but the loopback address unresolvable, and
// reports for each check input (in page order): its form identifier,
// whether it is a switch, its computed width and border radius, and its
// computed background once checked by a click and its transition ended;
// and the page's "problems" (page_browser.js) and "outside" requests.
// Prints one JSON object. Usage:
//   node form_checks_page.js <url> <user data folder>
'use strict';
const {launchBrowser, watchedPage, isLoopback, WAIT_MS} = require('./page_browser');

const WAIT = {timeout: WAIT_MS};

async function main() {
    const [url, userDataDir] = process.argv.slice(2);
    if (!url || !userDataDir) {
        console.log('usage: form_checks_page.js <url> <user data folder>');
        return 2;
    }
    const browser = await launchBrowser(userDataDir, ['--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1']);
    const result = {problems: [], outside: [], inputs: []};
    try {
        const page = await watchedPage(browser, result.problems);
        page.on('request', (request) => {
            if (!isLoopback(request.url()))
                result.outside.push(request.url());
        });
        await page.setViewport({width: 1200, height: 900});
        await page.goto(url, {waitUntil: 'networkidle0', timeout: WAIT_MS});
        const handles = await page.$$('input[type=checkbox]');
        for (const handle of handles) {
            const before = await handle.evaluate((input) => ({
                form: input.getAttribute('data-uuid-form'),
                isSwitch: input.classList.contains('switch'),
                width: getComputedStyle(input).width,
                radius: getComputedStyle(input).borderTopLeftRadius,
            }));
            await handle.click();
            await page.waitForFunction((input) => input.checked && input.getAnimations().length === 0, WAIT, handle);
            before.checkedBackground = await handle.evaluate((input) => getComputedStyle(input).backgroundColor);
            result.inputs.push(before);
        }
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
