/*
 * The page script of the in-place text editor (ES5: it runs in Qt WebKit).
 * It starts the JavaScript editor on the page's text area, reports to the
 * program through the object "zqBinder" that the program hands to the page
 * (content changes, the format at the caret, readiness, link requests,
 * pastes) and offers the program the tool actions, the font choices, the
 * project text styles, the editor's style sheet and the insertion of cleaned
 * HTML. Undo and redo are the editor's own.
 *
 * Nothing pasted or dropped reaches the text as it comes: the page refuses
 * the browser's own paste and drop and hands a paste's data to the program,
 * which cleans it and inserts the result (insertHtml). The browser's paste
 * would keep the source's markup and, for a large one, hold the program.
 */
(function () {
    'use strict';

    var STYLE_PREFIX = 'zqStyle-';
    var STYLE_CLASS = /^zqStyle-[A-Za-z_][A-Za-z0-9_-]*$/;
    var CSS_ELEMENT_ID = 'zqEditorCss';

    var COMMANDS = {
        bold: 'Bold',
        italic: 'Italic',
        underline: 'Underline',
        removeformat: 'RemoveFormat',
        alignleft: 'JustifyLeft',
        aligncenter: 'JustifyCenter',
        alignright: 'JustifyRight',
        alignjustify: 'JustifyFull',
        unlink: 'unlink',
        outdent: 'Outdent',
        indent: 'Indent',
        undo: 'Undo',
        redo: 'Redo',
        bullist: 'InsertUnorderedList',
        numlist: 'InsertOrderedList'
    };

    var editor = null;
    var linkBookmark = null;
    var linkElement = null;

    function binder() {
        return window.zqBinder || null;
    }

    function notifyChange() {
        var b = binder();
        if (b)
            b.contentChanged();
    }

    function computedStyleOf(node) {
        var win = editor.getWin();
        while (node && node.nodeType !== 1)
            node = node.parentNode;
        return node ? win.getComputedStyle(node, null) : null;
    }

    function hasUnderline(node) {
        var body = editor.getBody();
        while (node && node !== body) {
            if (node.nodeType === 1) {
                var style = editor.getWin().getComputedStyle(node, null);
                var line = style.getPropertyValue('text-decoration-line') || style.getPropertyValue('text-decoration');
                if (line && line.indexOf('underline') >= 0)
                    return true;
            }
            node = node.parentNode;
        }
        return false;
    }

    function selectedBlocks() {
        var blocks = editor.selection.getSelectedBlocks();
        if (!blocks || blocks.length === 0) {
            var block = editor.dom.getParent(editor.selection.getNode(), editor.dom.isBlock);
            blocks = block && block !== editor.getBody() ? [block] : [];
        }
        return blocks;
    }

    function currentFormat() {
        var node = editor.selection.getNode();
        var style = computedStyleOf(node);
        var state = { text: {}, block: {}, link: false, classes: [] };
        if (style) {
            state.text['font-weight'] = style.getPropertyValue('font-weight');
            state.text['font-style'] = style.getPropertyValue('font-style');
            state.text['text-decoration'] = hasUnderline(node) ? 'underline' : 'none';
            state.text['font-family'] = style.getPropertyValue('font-family');
            state.text['font-size'] = style.getPropertyValue('font-size');
            state.text.color = style.getPropertyValue('color');
        }
        var blocks = selectedBlocks();
        if (blocks.length > 0) {
            var blockStyle = computedStyleOf(blocks[0]);
            if (blockStyle)
                state.block['text-align'] = blockStyle.getPropertyValue('text-align');
        }
        for (var i = 0; i < blocks.length; ++i) {
            var names = (blocks[i].className || '').split(/\s+/);
            for (var j = 0; j < names.length; ++j) {
                if (names[j] && state.classes.indexOf(names[j]) < 0)
                    state.classes.push(names[j]);
            }
        }
        state.link = !!editor.dom.getParent(node, 'a[href]');
        return state;
    }

    function reportFormat() {
        var b = binder();
        if (!editor || !b)
            return false;
        b.reportFormat(JSON.stringify(currentFormat()));
        return true;
    }

    function setCss(css) {
        if (!editor)
            return false;
        var doc = editor.getDoc();
        var element = doc.getElementById(CSS_ELEMENT_ID);
        if (!element) {
            element = doc.createElement('style');
            element.id = CSS_ELEMENT_ID;
            doc.getElementsByTagName('head')[0].appendChild(element);
        }
        element.textContent = css;
        return true;
    }

    function setStyleSheetLinks(urls) {
        var doc = editor.getDoc();
        var head = doc.getElementsByTagName('head')[0];
        var old = doc.querySelectorAll('link[data-zq-font]');
        for (var i = 0; i < old.length; ++i)
            old[i].parentNode.removeChild(old[i]);
        for (var j = 0; j < urls.length; ++j) {
            var link = doc.createElement('link');
            link.setAttribute('rel', 'stylesheet');
            link.setAttribute('data-zq-font', '1');
            link.setAttribute('href', urls[j]);
            head.appendChild(link);
        }
    }

    function requestLink() {
        var b = binder();
        if (!b)
            return false;
        linkElement = editor.dom.getParent(editor.selection.getNode(), 'a[href]');
        if (!linkElement && editor.selection.isCollapsed())
            return false;
        linkBookmark = editor.selection.getBookmark(2, true);
        b.requestEditLink(linkElement ? linkElement.getAttribute('href') : '');
        return true;
    }

    // The browser's own parser reads the HTML, and the block at the caret
    // is split around the blocks it brings: the JavaScript editor's
    // insertion would parse and write the text again in script, which takes
    // seconds for a large paste. The HTML is already clean.
    function insertFragment(html) {
        var dom = editor.dom;
        var range = editor.selection.getRng();
        if (!range.collapsed)
            range.deleteContents();
        var fragment = range.createContextualFragment(html);
        var last = fragment.lastChild;
        if (!last)
            return;
        var bringsBlocks = false;
        for (var node = fragment.firstChild; node && !bringsBlocks; node = node.nextSibling)
            bringsBlocks = node.nodeType === 1 && dom.isBlock(node);
        var block = dom.getParent(range.startContainer, dom.isBlock);
        if (bringsBlocks && block && block !== editor.getBody()) {
            var marker = dom.create('span');
            range.insertNode(marker);
            dom.split(block, marker);
            marker.parentNode.replaceChild(fragment, marker);
        } else {
            range.insertNode(fragment);
        }
        if (last.nodeType === 1) {
            editor.selection.select(last, true);
            editor.selection.collapse(false);
        } else {
            var after = dom.createRng();
            after.setStart(last, last.length);
            after.collapse(true);
            editor.selection.setRng(after);
        }
    }

    function requestPaste(e) {
        e.preventDefault();
        var b = binder();
        var data = e.clipboardData;
        if (b && data)
            b.requestPaste(data.getData('text/html') || '', data.getData('text/plain') || '');
    }

    window.zqEditor = {
        // Starts the editor on the text area with the text and the style sheet.
        start: function (content, css, styleSheetLinks) {
            tinymce.init({
                target: document.getElementById('zqEditorArea'),
                base_url: 'libs/tinymce',
                suffix: '.min',
                plugins: 'lists',
                menubar: false,
                toolbar: false,
                statusbar: false,
                branding: false,
                skin: false,
                content_css: false,
                height: '100%',
                resize: false,
                convert_urls: false,
                relative_urls: false,
                remove_script_host: false,
                forced_root_block: 'p',
                indent_use_margin: true,
                invalid_elements: 'script,noscript,iframe,frame,frameset,object,embed,applet,base,meta,link,form',
                formats: {
                    zqfontweight: { inline: 'span', styles: { 'font-weight': '%value' } }
                },
                init_instance_callback: function (ed) {
                    editor = ed;
                    setCss(css);
                    setStyleSheetLinks(styleSheetLinks);
                    ed.setContent(content);
                    ed.undoManager.clear();
                    ed.undoManager.add();
                    ed.on('input AddUndo Undo Redo', notifyChange);
                    ed.on('NodeChange', reportFormat);
                    ed.on('paste', requestPaste);
                    ed.on('drop', function (e) {
                        e.preventDefault();
                    });
                    var b = binder();
                    if (b)
                        b.editorReady();
                }
            });
        },
        isReady: function () {
            return editor !== null;
        },
        getContent: function () {
            return editor ? editor.getContent() : '';
        },
        clickToolbarAction: function (name) {
            if (!editor)
                return false;
            if (name === 'link')
                return requestLink();
            var command = COMMANDS[name];
            if (!command)
                return false;
            editor.focus();
            editor.execCommand(command);
            reportFormat();
            return true;
        },
        // The answer of the program's link dialog: the encoded link, or
        // empty when the dialog was refused.
        applyLink: function (href) {
            var element = linkElement;
            var bookmark = linkBookmark;
            linkElement = null;
            linkBookmark = null;
            if (!editor || !href)
                return false;
            editor.focus();
            if (bookmark)
                editor.selection.moveToBookmark(bookmark);
            if (element && element.parentNode) {
                editor.undoManager.transact(function () {
                    element.setAttribute('href', href);
                    element.setAttribute('data-mce-href', href);
                });
            } else {
                editor.execCommand('mceInsertLink', false, { href: href });
            }
            reportFormat();
            return true;
        },
        // Inserts HTML the program cleaned at the caret, in place of the
        // selection, as one step of the undo history.
        insertHtml: function (html) {
            if (!editor)
                return false;
            editor.focus();
            editor.undoManager.transact(function () {
                insertFragment(html);
            });
            editor.nodeChanged();
            return true;
        },
        // Moves the caret to the point of the view (a drop's).
        placeCaretAt: function (x, y) {
            if (!editor)
                return false;
            editor.focus();
            editor.selection.placeCaretAt(x, y);
            return true;
        },
        setFontFamily: function (family) {
            if (!editor)
                return false;
            editor.focus();
            editor.execCommand('FontName', false, family);
            reportFormat();
            return true;
        },
        setFontWeight: function (weight) {
            if (!editor)
                return false;
            editor.focus();
            editor.undoManager.transact(function () {
                editor.formatter.apply('zqfontweight', { value: String(weight) });
            });
            reportFormat();
            return true;
        },
        setCss: function (css, styleSheetLinks) {
            if (!setCss(css))
                return false;
            setStyleSheetLinks(styleSheetLinks);
            return true;
        },
        reportFormat: reportFormat
    };

    // Puts the project text style on every block of the selection, in place
    // of the style the block had.
    window.zqApplyStyleOnSelection = function (styleClass) {
        if (!editor || typeof styleClass !== 'string' || !STYLE_CLASS.test(styleClass))
            return false;
        var blocks = selectedBlocks();
        if (blocks.length === 0)
            return false;
        editor.undoManager.transact(function () {
            for (var i = 0; i < blocks.length; ++i) {
                var names = (blocks[i].className || '').split(/\s+/);
                var kept = [];
                for (var j = 0; j < names.length; ++j) {
                    if (names[j] && names[j].indexOf(STYLE_PREFIX) !== 0)
                        kept.push(names[j]);
                }
                kept.push(styleClass);
                blocks[i].className = kept.join(' ');
            }
        });
        editor.nodeChanged();
        return true;
    };
})();
