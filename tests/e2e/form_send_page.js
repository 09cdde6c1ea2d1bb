// Loads a page with a second-generation form in headless Chromium, in a
// window of the width given, fills the form's inputs, chooses a file for its
// file input when one is named, and clicks the form's send button as a
// visitor does (the page scrolls to it); with "unchecked", the inputs lose
// their required attribute first, as in a browser that does not check them.
// A post the page makes is held until the button was clicked a second time,
// then let through. When the page shows its answer, reports what the visitor
// sees, then closes the answer with its close button; after a success,
// reports what the inputs hold and, after each of the visitor's pauses,
// clicks the button once more (any post let through) and reports the
// answer; then types into the input "changeField" and reports what the
// page shows, and clicks the button once more. Prints one JSON object:
//   {"state": <the button's data-trvo-form-state>, "message": <the answer's text>,
//    "boxes": <answer boxes on the page>, "role", "closeLabel",
//    "scrollY", "inWindow": <the whole answer lies in the window>,
//    "position": <its computed position>, "onTop": <the answer is what the
//    window shows at its centre>, "visible": <displayed, opaque, visible>,
//    "sendingState", "disabledWhileSending": <aria-disabled while held>,
//    "posts": <posts made, the second click included>, "reply": <the
//    script's answer, as text>, "focused": <name of the focused element>,
//    "focusedInWindow", "focusedOverParent": <it lies over its parent
//    element>, "answerRect", "focusedRect": [x, y, width, height] of the
//    answer and of the focused element, "closed": <the answer is gone once
//    closed>, "valuesAtLoad", "valuesAfter": {name: value, "" for an
//    unticked choice or no file} at load and after a success,
//    "again": [{"message", "success": <shown as a success>, "state", "posts"}]
//    <after each pause, the answer to the click once more and the posts
//    made by then>, "answerAfterChange": <an answer shows once the visitor
//    typed>, "stateAfterChange": <the button's state then, null for none>,
//    "changedMessage", "changedPosts": <the answer to the click after the
//    change and the posts made by then>,
//    "problems": [...console and page errors, failed requests...]}
// and exits with 0, or prints the problem and exits with another code.
// Usage: node form_send_page.js <page url> <fresh user data folder> <form identifier> <options>
//   options: JSON object {"values": {field name: text}, "fileField", "filePath", "width",
//   "unchecked", "pauses": [visitor's pauses: see visitorPause in page_browser.js], "changeField"}
// Chromium is /usr/bin/chromium unless TRVO_CHROMIUM names another; the
// puppeteer-core package is found through NODE_PATH.
'use strict';
const {launchBrowser, watchedPage, watchTimers, visitorPause, WAIT_MS} = require('./page_browser');

// What the inputs of the page hold, by name: a text, the values of the
// ticked choices, the chosen file's name; "" for nothing.
function inputValues() {
    const values = {};
    for (const input of document.querySelectorAll('.trvo-form-input')) {
        if (input.type === 'file')
            values[input.name] = input.files.length > 0 ? input.files[0].name : '';
        else if (input.type === 'checkbox' || input.type === 'radio')
            values[input.name] = (values[input.name] || '') + (input.checked ? input.value : '');
        else
            values[input.name] = input.value;
    }
    return values;
}

async function main() {
    const [url, userDataDir, form, optionsJson] = process.argv.slice(2);
    if (!url || !userDataDir || !form || !optionsJson) {
        console.log('usage: form_send_page.js <page url> <user data folder> <form> <options>');
        return 2;
    }
    const options = JSON.parse(optionsJson);
    const browser = await launchBrowser(userDataDir);
    const problems = [];
    try {
        const page = await watchedPage(browser, problems);
        await page.setViewport({width: options.width || 1280, height: 700, deviceScaleFactor: 1});
        await watchTimers(page);
        await page.goto(url, {waitUntil: 'load', timeout: WAIT_MS});
        const valuesAtLoad = await page.evaluate(inputValues);
        await page.evaluate((values) => {
            for (const [name, value] of Object.entries(values)) {
                for (const input of document.querySelectorAll('.trvo-form-input'))
                    if (input.name === name)
                        input.value = value;
            }
            // Holds the page's posts until released; keeps the answer's text.
            const original = window.fetch;
            window.trvoTest = {posts: 0, release: null, reply: null};
            window.fetch = function (...args) {
                window.trvoTest.posts++;
                return new Promise((resolve, reject) => {
                    window.trvoTest.release = () => original.apply(window, args).then((response) => {
                        response.clone().text().then((text) => {
                            window.trvoTest.reply = text;
                        });
                        resolve(response);
                    }, reject);
                });
            };
        }, options.values || {});
        if (options.fileField) {
            const input = await page.$('input[type=file][name="' + options.fileField + '"]');
            if (!input)
                throw new Error('no file input ' + options.fileField);
            await input.uploadFile(options.filePath);
        }
        if (options.unchecked) {
            await page.evaluate((id) => {
                for (const input of document.querySelectorAll('.trvo-form-input'))
                    if (input.getAttribute('data-uuid-form') === id)
                        input.removeAttribute('required');
            }, form);
        }
        const answerShown = () => page.waitForFunction(() => {
            const box = document.getElementById('trvo-form-message');
            return box && !box.hidden;
        }, {timeout: WAIT_MS});
        const answerClosed = async () => {
            if (await page.evaluate(() => !document.getElementById('trvo-form-message').hidden))
                await page.click('#trvo-form-message button');
        };
        // Lets a post made since the count through and waits for its reply.
        const letPostThrough = async (count) => {
            if (await page.evaluate((before) => window.trvoTest.posts > before, count)) {
                await page.evaluate(() => {
                    window.trvoTest.reply = null;
                    window.trvoTest.release();
                });
                await page.waitForFunction(() => window.trvoTest.reply !== null, {timeout: WAIT_MS});
            }
        };
        const answer = (element) => {
            const box = document.getElementById('trvo-form-message');
            return {
                message : box.querySelector('.trvo-form-message-text').textContent,
                success : box.classList.contains('trvo-form-message-success'),
                state : element.getAttribute('data-trvo-form-state'),
                posts : window.trvoTest.posts,
            };
        };
        const call = "TrvoFormV2.send('" + form + "')";
        const button = await page.evaluateHandle((text) => [...document.querySelectorAll('[onclick]')]
            .find((element) => element.getAttribute('onclick').includes(text)), call);
        if (!button.asElement())
            throw new Error('no send button');
        await button.click();
        const result = {};
        if (await page.evaluate(() => window.trvoTest.posts === 1)) {
            Object.assign(result, await page.evaluate((element) => ({
                sendingState: element.getAttribute('data-trvo-form-state'),
                disabledWhileSending: element.getAttribute('aria-disabled') === 'true',
            }), button));
            await button.click();
            await page.evaluate(() => window.trvoTest.release());
        }
        await answerShown();
        await page.waitForFunction(() => window.trvoTest.posts === 0 || window.trvoTest.reply !== null,
                                   {timeout: WAIT_MS});
        Object.assign(result, await page.evaluate((element) => {
            // The whole rectangle lies in the window.
            const inWindow = (rect) => rect.width > 0 && rect.height > 0 && rect.left >= 0 && rect.top >= 0 &&
                rect.right <= window.innerWidth && rect.bottom <= window.innerHeight;
            const box = document.getElementById('trvo-form-message');
            const rect = box.getBoundingClientRect();
            const style = getComputedStyle(box);
            const centre = document.elementFromPoint(rect.left + rect.width / 2, rect.top + rect.height / 2);
            const close = box.querySelector('button');
            const focused = document.activeElement;
            const rectOf = (element) => {
                const own = element.getBoundingClientRect();
                return [own.x, own.y, own.width, own.height];
            };
            return {
                state : element.getAttribute('data-trvo-form-state'),
                message : box.querySelector('.trvo-form-message-text').textContent,
                boxes : document.querySelectorAll('#trvo-form-message, .trvo-form-message').length,
                role : box.getAttribute('role'),
                closeLabel : close ? close.getAttribute('aria-label') : null,
                scrollY : window.scrollY,
                inWindow : inWindow(rect),
                position : style.position,
                onTop : box.contains(centre),
                visible : style.display !== 'none' && style.visibility === 'visible' && style.opacity === '1',
                posts : window.trvoTest.posts,
                reply : window.trvoTest.reply,
                focused : focused ? focused.name || focused.tagName : null,
                focusedInWindow : focused ? inWindow(focused.getBoundingClientRect()) : false,
                answerRect : rectOf(box),
                focusedRect : focused ? rectOf(focused) : null,
                focusedOverParent : (() => {
                    if (!focused || !focused.parentElement)
                        return false;
                    const own = focused.getBoundingClientRect();
                    const parent = focused.parentElement.getBoundingClientRect();
                    return own.width > 0 && own.height > 0 && own.left >= parent.left - 1 &&
                           own.top >= parent.top - 1 && own.right <= parent.right + 1 &&
                           own.bottom <= parent.bottom + 1;
                })(),
            };
        }, button));
        await page.click('#trvo-form-message button');
        result.closed = await page.evaluate(() => {
            const box = document.getElementById('trvo-form-message');
            return box.hidden && getComputedStyle(box).display === 'none';
        });
        if (result.state === 'sent') {
            result.valuesAtLoad = valuesAtLoad;
            result.valuesAfter = await page.evaluate(inputValues);
            result.again = [];
            for (const pause of options.pauses || []) {
                await answerClosed();
                // The visitor's pause before clicking again.
                await visitorPause(page, pause);
                const before = await page.evaluate(() => window.trvoTest.posts);
                await button.click();
                await letPostThrough(before);
                await answerShown();
                result.again.push(await page.evaluate(answer, button));
            }
            if (options.changeField) {
                await page.type('[name="' + options.changeField + '"]', 'x');
                Object.assign(result, await page.evaluate((element) => ({
                    answerAfterChange : !document.getElementById('trvo-form-message').hidden,
                    stateAfterChange : element.getAttribute('data-trvo-form-state'),
                }), button));
                await answerClosed();
                const before = await page.evaluate(() => window.trvoTest.posts);
                await button.click();
                await letPostThrough(before);
                await answerShown();
                const changed = await page.evaluate(answer, button);
                result.changedMessage = changed.message;
                result.changedPosts = changed.posts;
            }
        }
        result.problems = problems;
        console.log(JSON.stringify(result));
        return 0;
    } finally {
        await browser.close();
    }
}

main().then((code) => process.exit(code), (error) => {
    console.log(String(error && error.stack || error));
    process.exit(1);
});
