/*
 * Trvo standard script of the menus. TrvoMenu.init() runs at start-up and
 * binds every menu of the page (".trvo-menu-wrapper"):
 * - the small-screen button opens a panel built from the menu's list, closed
 *   again by Escape, a click on the backdrop or on an entry; in the panel, a
 *   first tap on an entry with a list opens that list, a second follows the
 *   entry's link;
 * - on the bar, lists open on hover or keyboard focus (style sheet); on a
 *   touch screen a first tap on such an entry opens its list, a second
 *   follows its link;
 * - a bar or button with data-sticky=true stays at the top of the window
 *   once the page is scrolled past it, on the colour of data-sticky-bg
 *   (the button's icon in data-sticky-text-icon), across the whole width
 *   with data-sticky-large=true.
 */
var TrvoMenu = (function () {
    'use strict';

    var BUTTON_CLASS = 'trvo-menu-bt-hamburger';
    var PANEL_CLASS = 'trvoBgMenu';
    var GROUP_CLASS = 'trvoMenuPageGroupItem';
    var ITEM_CLASSES = 'trvoMenuPageItem trvoMenuItemLeftPad trvoMenuItemRightPad trvoMenuItemVerticalPad';
    var BACK_CLASS = 'trvoMenuPageBackText';
    var OPEN_CLASS = 'trvoMenuOpen';
    var NESTED_INDENT = 20;
    var BASE_INDENT = 25;
    var KEY_ENTER = 13;
    var KEY_ESCAPE = 27;
    var KEY_SPACE = 32;

    var openedPanel = null;
    var stickies = [];

    // The menu id is our own class name; anything else is not used as one.
    function menuIdOf(wrapper) {
        var id = wrapper.getAttribute('data-menu-unid') || '';
        return /^[A-Za-z][A-Za-z0-9_-]*$/.test(id) ? id : '';
    }

    function childOfTag(element, tag) {
        for (var child = element.firstElementChild; child; child = child.nextElementSibling) {
            if (child.tagName === tag) {
                return child;
            }
        }
        return null;
    }

    function isActivationKey(event) {
        return event.keyCode === KEY_ENTER || event.keyCode === KEY_SPACE;
    }

    // Elements that are not links become reachable and usable from the keyboard.
    function makeKeyboardButton(element) {
        if (!element.hasAttribute('href')) {
            element.setAttribute('tabindex', '0');
            element.addEventListener('keydown', function (event) {
                if (isActivationKey(event)) {
                    event.preventDefault();
                    element.click();
                }
            });
        }
    }

    function closePanel() {
        if (!openedPanel) {
            return;
        }
        var panel = openedPanel;
        openedPanel = null;
        if (panel.element.parentNode) {
            panel.element.parentNode.removeChild(panel.element);
        }
        panel.button.setAttribute('aria-expanded', 'false');
        panel.button.focus();
    }

    // One entry of the panel: a copy of the bar's anchor (label and link
    // attributes) and, for an entry with a list, its own group, closed.
    function buildPanelItem(anchor, subList, depth) {
        var item = anchor.cloneNode(true);
        item.className = ITEM_CLASSES;
        item.setAttribute('role', 'menuitem');
        item.removeAttribute('aria-haspopup');
        if (depth > 0) {
            item.style.paddingLeft = (BASE_INDENT + NESTED_INDENT * depth) + 'px';
        }
        makeKeyboardButton(item);
        if (!subList) {
            item.addEventListener('click', closePanel);
            return [item];
        }
        var group = document.createElement('div');
        group.setAttribute('role', 'menu');
        group.hidden = true;
        buildPanelItems(subList, group, depth + 1);
        item.setAttribute('aria-haspopup', 'true');
        item.setAttribute('aria-expanded', 'false');
        item.addEventListener('click', function (event) {
            if (group.hidden) {
                event.preventDefault();
                group.hidden = false;
                item.setAttribute('aria-expanded', 'true');
            } else if (item.hasAttribute('href')) {
                closePanel();
            } else {
                event.preventDefault();
                group.hidden = true;
                item.setAttribute('aria-expanded', 'false');
            }
        });
        return [item, group];
    }

    function buildPanelItems(list, container, depth) {
        for (var entry = list.firstElementChild; entry; entry = entry.nextElementSibling) {
            var anchor = childOfTag(entry, 'A');
            if (!anchor) {
                continue;
            }
            var parts = buildPanelItem(anchor, childOfTag(entry, 'UL'), depth);
            for (var i = 0; i < parts.length; i++) {
                container.appendChild(parts[i]);
            }
        }
    }

    function buildPanel(menuId, list) {
        var panel = document.createElement('div');
        panel.className = menuId + ' ' + PANEL_CLASS;
        panel.setAttribute('role', 'dialog');
        panel.setAttribute('aria-modal', 'true');
        panel.setAttribute('aria-label', 'Main menu');
        var group = document.createElement('div');
        group.className = GROUP_CLASS;
        group.setAttribute('role', 'menu');
        var back = document.createElement('a');
        back.className = BACK_CLASS;
        back.setAttribute('role', 'button');
        back.setAttribute('aria-label', 'Close menu');
        back.textContent = '\u00d7';
        makeKeyboardButton(back);
        back.addEventListener('click', closePanel);
        group.appendChild(back);
        buildPanelItems(list, group, 0);
        panel.appendChild(group);
        panel.addEventListener('click', function (event) {
            if (event.target === panel) {
                closePanel();
            }
        });
        return panel;
    }

    function openPanel(button, menuId, list) {
        closePanel();
        var panel = buildPanel(menuId, list);
        document.body.appendChild(panel);
        openedPanel = {element: panel, button: button};
        button.setAttribute('aria-expanded', 'true');
        var first = panel.querySelector('.trvoMenuPageItem');
        if (first) {
            first.focus();
        }
    }

    function bindButton(button, menuId, list) {
        button.setAttribute('role', 'button');
        button.setAttribute('tabindex', '0');
        button.setAttribute('aria-label', 'Main menu');
        button.setAttribute('aria-expanded', 'false');
        var toggle = function () {
            if (openedPanel && openedPanel.button === button) {
                closePanel();
            } else {
                openPanel(button, menuId, list);
            }
        };
        button.addEventListener('click', toggle);
        button.addEventListener('keydown', function (event) {
            if (isActivationKey(event)) {
                event.preventDefault();
                toggle();
            }
        });
    }

    function closeBarLists(except) {
        var opened = document.querySelectorAll('.trvo-menu li.' + OPEN_CLASS);
        for (var i = 0; i < opened.length; i++) {
            if (!opened[i].contains(except)) {
                opened[i].classList.remove(OPEN_CLASS);
            }
        }
    }

    // Touch screens have no hover: the first tap on an entry with a list
    // opens it.
    function bindBarParents(bar) {
        var touched = false;
        bar.addEventListener('touchstart', function () {
            touched = true;
        }, {passive: true});
        var parents = bar.querySelectorAll('.trvoMenuPopupItem');
        for (var i = 0; i < parents.length; i++) {
            makeKeyboardButton(parents[i]);
            parents[i].addEventListener('click', function (event) {
                var entry = this.parentNode;
                var wasTouch = touched;
                touched = false;
                if (!wasTouch || entry.classList.contains(OPEN_CLASS)) {
                    return;
                }
                event.preventDefault();
                closeBarLists(entry);
                entry.classList.add(OPEN_CLASS);
            });
        }
    }

    function pageTop(element) {
        return element.getBoundingClientRect().top + window.pageYOffset;
    }

    // The page blocks may be scaled and transformed, which keeps a fixed
    // position from holding to the window: the element is moved relative to
    // its place instead, by what it lies below the window's top.
    function placeAtTop(element, large) {
        element.style.top = '0px';
        element.style.left = '0px';
        var rect = element.getBoundingClientRect();
        var scale = element.offsetHeight > 0 ? rect.height / element.offsetHeight : 1;
        element.style.top = (-rect.top / scale) + 'px';
        if (large) {
            element.style.left = (-rect.left / scale) + 'px';
            element.style.width = (document.documentElement.clientWidth / scale) + 'px';
        }
    }

    function pin(sticky) {
        var element = sticky.element;
        element.style.position = 'relative';
        element.style.zIndex = '10000';
        element.style.backgroundColor = element.getAttribute('data-sticky-bg') || '';
        // A menu without an icon colour of its own gives a transparent one.
        var icon = element.getAttribute('data-sticky-text-icon') || '';
        var svg = element.querySelector('svg');
        if (svg && icon.replace(/\s/g, '') !== 'rgba(0,0,0,0)') {
            svg.style.fill = icon;
        }
        sticky.pinned = true;
    }

    function unpin(sticky) {
        var style = sticky.element.style;
        style.position = style.top = style.left = style.width = style.zIndex = style.backgroundColor = '';
        var svg = sticky.element.querySelector('svg');
        if (svg) {
            svg.style.fill = '';
        }
        sticky.pinned = false;
    }

    function updateStickies() {
        for (var i = 0; i < stickies.length; i++) {
            var sticky = stickies[i];
            if (!sticky.pinned) {
                sticky.top = pageTop(sticky.element);
            }
            var past = window.pageYOffset > sticky.top && sticky.element.offsetParent !== null;
            if (past && !sticky.pinned) {
                pin(sticky);
            } else if (!past && sticky.pinned) {
                unpin(sticky);
            }
            if (sticky.pinned) {
                placeAtTop(sticky.element, sticky.element.getAttribute('data-sticky-large') === 'true');
            }
        }
    }

    function bindMenu(wrapper) {
        var menuId = menuIdOf(wrapper);
        var bar = wrapper.querySelector('.trvo-menu');
        var list = bar ? bar.querySelector('.trvo-menu-frame-main') : null;
        var button = wrapper.querySelector('.' + BUTTON_CLASS);
        if (!menuId || !list) {
            return;
        }
        bindBarParents(bar);
        if (button) {
            bindButton(button, menuId, list);
        }
        var candidates = [bar, button];
        for (var i = 0; i < candidates.length; i++) {
            if (candidates[i] && candidates[i].getAttribute('data-sticky') === 'true') {
                stickies.push({element: candidates[i], pinned: false, top: 0});
            }
        }
    }

    function init() {
        var wrappers = document.querySelectorAll('.trvo-menu-wrapper');
        for (var i = 0; i < wrappers.length; i++) {
            bindMenu(wrappers[i]);
        }
        document.addEventListener('keydown', function (event) {
            if (event.keyCode === KEY_ESCAPE) {
                closePanel();
                closeBarLists(null);
            }
        });
        document.addEventListener('click', function (event) {
            closeBarLists(event.target);
        });
        if (stickies.length > 0) {
            window.addEventListener('scroll', updateStickies, {passive: true});
            window.addEventListener('resize', function () {
                for (var j = 0; j < stickies.length; j++) {
                    unpin(stickies[j]);
                }
                updateStickies();
            });
            updateStickies();
        }
        return wrappers.length;
    }

    return {
        init: init
    };
}());
