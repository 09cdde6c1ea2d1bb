// Loads a published page holding a classic form in headless Chromium and
// reports the placeholder of its "email" field. Mode "send" fills the
// fields (e-mail, the radio button "size", the check box "news", the
// option "b" of the list "color", the text area "message"), clicks the
// send button's link twice in a row and waits for the page's message, then
// clicks it once more after each of the visitor's pauses (at once, after a
// frame, after two, once every timer the page had set has run: see
// page_browser.js), as a visitor sending again, and waits for the message to
// show again; then types into the text area and clicks once
// more. Mode "empty" leaves the mandatory e-mail empty and reports whether
// the page posted it and whether the field reports its missing value; then
// posts the form's fields by hand, once with the e-mail empty and once with
// an e-mail longer than the field's limit, and reports the script's
// answers. Mode "unchecked" takes the required attribute off the fields, as
// a browser that does not check them, clicks the send button's link and
// waits for the page's message. Last, every console error, page error and
// failed request. Prints one JSON object:
// {"problems", "placeholder", "message", "messageClass", "posted",
// "valueMissing", "emptyAnswer", "longAnswer", "valuesAtLoad",
// "valuesAfter": {field: what its elements hold} at load and after the
// message, "again": [{"message", "messageClass", "focused": <the name of
// the focused element>}] after each click once more, "hiddenAfterChange": <the
// message hidden once the visitor typed>, "posts": <posts made by the
// clicks>}.
// Usage:
//   node classic_form_page.js <page url> <fresh user data folder> <send|empty|unchecked>
// The browser is set up by page_browser.js.
'use strict';
const {launchBrowser, watchedPage, watchTimers, visitorPause, VISITOR_PAUSES, WAIT_MS} = require('./page_browser');

const FIELDS = ['email', 'size', 'news', 'color', 'message'];

// What the elements of each field hold: texts, ticked choices' values.
function fieldValues(fields) {
    const values = {};
    for (const name of fields) {
        values[name] = Array.from(document.getElementsByName(name)).map((element) =>
            (element.type === 'radio' || element.type === 'checkbox') ? (element.checked ? element.value : '')
                                                                        : element.value).join('|');
    }
    return values;
}

async function main() {
    const [url, userDataDir, mode] = process.argv.slice(2);
    if (!url || !userDataDir || !mode) {
        console.log('usage: classic_form_page.js <page url> <user data folder> <send|empty|unchecked>');
        return 2;
    }
    const browser = await launchBrowser(userDataDir);
    const result = {problems: []};
    try {
        const page = await watchedPage(browser, result.problems);
        await page.setViewport({width: 1200, height: 800, deviceScaleFactor: 1});
        await watchTimers(page);
        await page.goto(url, {waitUntil: 'load', timeout: WAIT_MS});
        result.placeholder = await page.$eval('[name=email]', (element) => element.getAttribute('placeholder'));
        const button = await page.$eval('a[href^="javascript:TrvoForm.send("]', (element) =>
            element.getAttribute('href').replace(/^javascript:TrvoForm\.send\('([^']*)'\)$/, '$1'));
        const link = 'a[href^="javascript:TrvoForm.send("]';
        // The page's message, once it shows a text.
        const messageShown = async () => {
            await page.waitForFunction(() => {
                const box = document.getElementById('trvo-form-message');
                return box && !box.hidden && box.textContent !== '';
            }, {timeout: WAIT_MS});
            return page.$eval('#trvo-form-message', (box) => ({message: box.textContent, messageClass: box.className}));
        };
        if (mode === 'send') {
            result.valuesAtLoad = await page.evaluate(fieldValues, FIELDS);
            await page.evaluate(() => {
                window.trvoPosts = 0;
                const send = XMLHttpRequest.prototype.send;
                XMLHttpRequest.prototype.send = function (...args) {
                    window.trvoPosts++;
                    return send.apply(this, args);
                };
            });
            await page.type('[name=email]', 'bob@x.test');
            await page.$eval('[name=size]', (element) => element.click());
            await page.$eval('[name=news]', (element) => element.click());
            await page.select('[name=color]', 'b');
            await page.type('[name=message]', 'Hello');
            await page.$eval('a[href^="javascript:TrvoForm.send("]', (element) => {
                element.click();
                element.click();
            });
            Object.assign(result, await messageShown());
            result.valuesAfter = await page.evaluate(fieldValues, FIELDS);
            result.again = [];
            for (const pause of VISITOR_PAUSES) {
                // The visitor has read the message: its text is cleared, to
                // see it shown again.
                await page.$eval('#trvo-form-message', (box) => {
                    box.textContent = '';
                });
                // The visitor's pause before clicking again.
                await visitorPause(page, pause);
                await page.$eval(link, (element) => element.click());
                const again = await messageShown();
                again.focused =
                    await page.evaluate(() => (document.activeElement ? document.activeElement.name || '' : ''));
                result.again.push(again);
            }
            await page.type('[name=message]', 'x');
            result.hiddenAfterChange = await page.$eval('#trvo-form-message', (box) => box.hidden);
            await page.$eval(link, (element) => element.click());
            // The emptied e-mail is missing: the browser points at it.
            await page.waitForFunction(() => document.activeElement && document.activeElement.name === 'email',
                                       {timeout: WAIT_MS});
            result.posts = await page.evaluate(() => window.trvoPosts);
        } else if (mode === 'unchecked') {
            await page.evaluate(() => {
                for (const element of document.querySelectorAll('[required]'))
                    element.removeAttribute('required');
            });
            await page.$eval(link, (element) => element.click());
            Object.assign(result, await messageShown());
        } else {
            Object.assign(result, await page.evaluate((id) => ({
                posted: TrvoForm.send(id),
                valueMissing: document.querySelector('[name=email]').validity.valueMissing,
            }), button));
            const post = (email) => page.evaluate(async (id, value) => {
                const data = new FormData();
                for (const name of TrvoForm.settings(id).fields)
                    data.set(name, 'x');
                data.set('email', value);
                const answer = await fetch(TrvoForm.settings(id).url, {method: 'POST', body: data});
                return answer.text();
            }, button, email);
            result.emptyAnswer = await post('');
            result.longAnswer = await post('a'.repeat(90) + '@x.test');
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
