/*
 * Trvo site search, on the page: Enter in a ".zq-search-action" field or a
 * click on any other ".zq-search-action" element searches the site for the
 * words of the page's search field and lists the pages found in a dialog.
 * ZqFtSearchGui.init(settings) runs once, with the settings the editor
 * writes into the page. Every text is inserted as text.
 */
/* global tingle, ZqFtSearchProxy */
var ZqFtSearchGui = (function () {
    'use strict';

    var settings = {};

    function isField(element) {
        return element.tagName === 'INPUT';
    }

    function isBlank(text) {
        return !String(text || '').replace(/\s+/g, '').length;
    }

    // The words of the first search field holding some, for a button.
    function fieldsText() {
        var fields = document.querySelectorAll('input.zq-search-action');
        for (var i = 0; i < fields.length; i++) {
            if (!isBlank(fields[i].value)) {
                return fields[i].value;
            }
        }
        return '';
    }

    function textElement(tag, className, text) {
        var element = document.createElement(tag);
        element.className = className;
        element.textContent = text;
        return element;
    }

    function content(results) {
        var box = document.createElement('div');
        box.className = 'zq-search-results';
        if (!results || !results.length) {
            box.appendChild(textElement('p', 'zq-search-message', String(settings.label_no_results || '')));
            return box;
        }
        var list = document.createElement('ul');
        list.className = 'zq-search-list';
        for (var i = 0; i < results.length; i++) {
            var item = document.createElement('li');
            var link = textElement('a', 'zq-search-link', results[i].title);
            link.setAttribute('href', results[i].url);
            item.appendChild(link);
            list.appendChild(item);
        }
        box.appendChild(list);
        return box;
    }

    function showDialog(body) {
        var modal = new tingle.modal({
            footer: true,
            closeLabel: '',
            cssClass: ['zq-search-dialog'],
            closeMethods: ['overlay', 'button', 'escape'],
            onClose: function () {
                modal.destroy();
            }
        });
        var label = modal.modal.querySelector('.tingle-modal__closeLabel');
        if (label) {
            label.textContent = String(settings.label_close || '');
        }
        var close = modal.addFooterBtn('', 'tingle-btn tingle-btn--primary zq-search-close', function () {
            modal.close();
        });
        close.textContent = String(settings.label_close || '');
        modal.setContent(body);
        modal.open();
    }

    function run(query) {
        if (isBlank(query)) {
            var empty = document.createElement('div');
            empty.className = 'zq-search-results';
            empty.appendChild(textElement('p', 'zq-search-message', String(settings.label_title || '')));
            showDialog(empty);
            return;
        }
        ZqFtSearchProxy.search(settings, query, function (results) {
            showDialog(content(results));
        });
    }

    function onKey(event) {
        var target = event.target;
        if ((event.key === 'Enter' || event.keyCode === 13) && target && target.classList &&
            target.classList.contains('zq-search-action') && isField(target)) {
            event.preventDefault();
            run(target.value);
        }
    }

    function onClick(event) {
        var target = event.target;
        while (target && target !== document) {
            if (target.classList && target.classList.contains('zq-search-action')) {
                if (!isField(target)) {
                    event.preventDefault();
                    run(fieldsText());
                }
                return;
            }
            target = target.parentNode;
        }
    }

    return {
        init: function (options) {
            settings = options || {};
            document.addEventListener('keydown', onKey);
            document.addEventListener('click', onClick);
        }
    };
}());
