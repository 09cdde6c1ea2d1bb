/*
 * Script of the editor's component pages. Each page shows one component: its
 * generated HTML in the body, the project's text-style CSS in the style element
 * "zqBlockDynamicCss", the component CSS in "zqBlockComponentDynamicCss" and the
 * web-font style sheets in the links "zqCssLink0", "zqCssLink1"...
 *
 * modifyComps(entries) brings the page up to date without reloading it. Each
 * entry is an object of strings:
 *   "cl_selector"     the component: its id class ("comp_item_...") or its
 *                     class name ("item_...")
 *   "css"             new content of "zqBlockDynamicCss"
 *   "comp_media_css"  new content of "zqBlockComponentDynamicCss"
 *   "html"            the component's new HTML; empty keeps the current HTML
 *   "gfont_links"     the web-font style sheets, separated by ";"
 * An entry whose component is not on the page is skipped. The result is true
 * when every entry was applied, false otherwise.
 *
 * zqInjectShape(entries) gives texts their new wrap floats without reloading
 * them. Each entry is an object of strings:
 *   "cl_selector"     the class of the text element ("comp_item_...")
 *   "shape_html"      its float blocks: div elements of class "zqShapeMask"
 * The floats put before in that text are removed and the new ones take their
 * place: inside the text's first "textShape_" element, else at the start of
 * the text. Only the style of each block is kept; nothing else received
 * reaches the page.
 *
 * Written for the old JavaScriptCore of the editor's web engine: ES5 only.
 * Nothing received is evaluated; a new HTML is parsed with innerHTML, so the
 * scripts it may contain do not run.
 */
(function () {
    'use strict';

    var BLOCK_CSS_ID = 'zqBlockDynamicCss';
    var COMPONENT_CSS_ID = 'zqBlockComponentDynamicCss';
    var LINK_ID_PREFIX = 'zqCssLink';
    var COMPONENT_CLASS_PREFIX = 'comp_';

    // Top-level body nodes written for a component by an earlier call, by
    // component key: its new HTML need not keep the class that finds it.
    var replacedNodes = {};

    function componentKey(selector) {
        if (selector.indexOf(COMPONENT_CLASS_PREFIX) === 0) {
            return selector.substring(COMPONENT_CLASS_PREFIX.length);
        }
        return selector;
    }

    function isAttached(node) {
        return node.parentNode === document.body;
    }

    function bodyLevelNode(element) {
        var node = element;
        while (node && node.parentNode !== document.body) {
            node = node.parentNode;
        }
        return node;
    }

    // The body-level nodes that hold the component, an empty array when the
    // page does not show it.
    function componentNodes(selector) {
        var key = componentKey(selector);
        var known = replacedNodes.hasOwnProperty(key) ? replacedNodes[key] : null;
        var attached = [];
        var i;
        if (known) {
            for (i = 0; i < known.length; ++i) {
                if (isAttached(known[i])) {
                    attached.push(known[i]);
                }
            }
            if (attached.length > 0) {
                return attached;
            }
        }
        var classes = [COMPONENT_CLASS_PREFIX + key, selector];
        for (i = 0; i < classes.length; ++i) {
            var found = document.body.getElementsByClassName(classes[i]);
            if (found.length > 0) {
                return [bodyLevelNode(found[0])];
            }
        }
        var byId = document.getElementById(selector);
        if (byId && byId !== document.body && document.body.contains(byId)) {
            return [bodyLevelNode(byId)];
        }
        return [];
    }

    function replaceHtml(selector, nodes, html) {
        var holder = document.createElement('div');
        holder.innerHTML = html;
        var inserted = [];
        var anchor = nodes[0];
        while (holder.firstChild) {
            inserted.push(holder.firstChild);
            document.body.insertBefore(holder.firstChild, anchor);
        }
        if (inserted.length === 0) {
            // Keeps the component's place for its next HTML.
            inserted.push(document.body.insertBefore(document.createTextNode(''), anchor));
        }
        for (var i = 0; i < nodes.length; ++i) {
            document.body.removeChild(nodes[i]);
        }
        replacedNodes[componentKey(selector)] = inserted;
    }

    function styleElement(id, after) {
        var element = document.getElementById(id);
        if (!element) {
            element = document.createElement('style');
            element.id = id;
            insertAfter(document.head, element, after);
        }
        return element;
    }

    function insertAfter(parent, element, previous) {
        if (previous && previous.parentNode === parent) {
            parent.insertBefore(element, previous.nextSibling);
        } else {
            parent.appendChild(element);
        }
    }

    function setText(element, text) {
        if (element.textContent !== text) {
            element.textContent = text;
        }
    }

    function splitLinks(text) {
        var parts = text.split(';');
        var links = [];
        for (var i = 0; i < parts.length; ++i) {
            var link = parts[i].replace(/^\s+|\s+$/g, '');
            if (link.length > 0) {
                links.push(link);
            }
        }
        return links;
    }

    // The links "zqCssLink0".."zqCssLink<n-1>" take the given addresses, in
    // order after the component CSS; links of higher numbers are removed.
    function setFontLinks(links, after) {
        var previous = after;
        var i;
        for (i = 0; i < links.length; ++i) {
            var element = document.getElementById(LINK_ID_PREFIX + i);
            if (!element) {
                element = document.createElement('link');
                element.id = LINK_ID_PREFIX + i;
                element.rel = 'stylesheet';
                insertAfter(document.head, element, previous);
            }
            if (element.getAttribute('href') !== links[i]) {
                element.setAttribute('href', links[i]);
            }
            previous = element;
        }
        var extra = document.getElementById(LINK_ID_PREFIX + i);
        while (extra) {
            extra.parentNode.removeChild(extra);
            ++i;
            extra = document.getElementById(LINK_ID_PREFIX + i);
        }
    }

    function isString(value) {
        return typeof value === 'string';
    }

    function applyEntry(entry) {
        if (!entry || !isString(entry.cl_selector) || entry.cl_selector.length === 0) {
            return false;
        }
        var nodes = componentNodes(entry.cl_selector);
        if (nodes.length === 0) {
            return false;
        }
        var blockCss = styleElement(BLOCK_CSS_ID, null);
        var componentCss = styleElement(COMPONENT_CSS_ID, blockCss);
        if (isString(entry.css)) {
            setText(blockCss, entry.css);
        }
        if (isString(entry.comp_media_css)) {
            setText(componentCss, entry.comp_media_css);
        }
        if (isString(entry.gfont_links)) {
            setFontLinks(splitLinks(entry.gfont_links), componentCss);
        }
        if (isString(entry.html) && entry.html.length > 0) {
            replaceHtml(entry.cl_selector, nodes, entry.html);
        }
        return true;
    }

    var SHAPE_CLASS = 'zqShapeMask';
    var SHAPE_HOLDER_PREFIX = 'textShape_';

    function hasClass(element, name) {
        return (' ' + element.className + ' ').indexOf(' ' + name + ' ') >= 0;
    }

    // The element that holds the text's floats: its first child of a
    // "textShape_" class, else the text element itself.
    function shapeHolder(text) {
        for (var child = text.firstChild; child; child = child.nextSibling) {
            if (child.nodeType === 1 && typeof child.className === 'string' &&
                child.className.indexOf(SHAPE_HOLDER_PREFIX) === 0) {
                return child;
            }
        }
        return text;
    }

    function removeShapes(holder) {
        var child = holder.firstChild;
        while (child) {
            var next = child.nextSibling;
            if (child.nodeType === 1 && hasClass(child, SHAPE_CLASS)) {
                holder.removeChild(child);
            }
            child = next;
        }
    }

    // New float blocks made from the received ones: the class and the
    // style only. The HTML is read in a document of its own, which runs and
    // loads nothing.
    function shapeBlocks(html) {
        var inert = document.implementation.createHTMLDocument('');
        var holder = inert.createElement('div');
        holder.innerHTML = html;
        var blocks = [];
        for (var child = holder.firstChild; child; child = child.nextSibling) {
            if (child.nodeType !== 1 || child.tagName.toLowerCase() !== 'div' || !hasClass(child, SHAPE_CLASS)) {
                continue;
            }
            var block = document.createElement('div');
            block.className = SHAPE_CLASS;
            var style = child.getAttribute('style');
            if (style) {
                block.setAttribute('style', style);
            }
            blocks.push(block);
        }
        return blocks;
    }

    function injectShape(entry) {
        if (!entry || !isString(entry.cl_selector) || entry.cl_selector.length === 0 ||
            !isString(entry.shape_html)) {
            return false;
        }
        var found = document.body.getElementsByClassName(entry.cl_selector);
        if (found.length === 0) {
            return false;
        }
        var holder = shapeHolder(found[0]);
        removeShapes(holder);
        if (holder !== found[0]) {
            removeShapes(found[0]);
        }
        var blocks = shapeBlocks(entry.shape_html);
        var first = holder.firstChild;
        for (var i = 0; i < blocks.length; ++i) {
            holder.insertBefore(blocks[i], first);
        }
        return true;
    }

    window.zqInjectShape = function (entries) {
        if (!entries || typeof entries.length !== 'number' || !document.body) {
            return false;
        }
        var allApplied = true;
        for (var i = 0; i < entries.length; ++i) {
            if (!injectShape(entries[i])) {
                allApplied = false;
            }
        }
        return allApplied;
    };

    window.modifyComps = function (entries) {
        if (!entries || typeof entries.length !== 'number' || !document.body || !document.head) {
            return false;
        }
        var allApplied = true;
        for (var i = 0; i < entries.length; ++i) {
            if (!applyEntry(entries[i])) {
                allApplied = false;
            }
        }
        return allApplied;
    };
}());
