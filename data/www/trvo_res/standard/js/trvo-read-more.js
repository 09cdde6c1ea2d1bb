/*
 * Trvo standard script of the "read more" texts. TrvoReadMore.bind() runs
 * at start-up and after every change of screen, to bind the texts of the
 * screen shown: a ".trvo-read-more" text taller than its box is folded
 * behind a control that unfolds it.
 */
var TrvoReadMore = (function () {
    'use strict';

    var CONTROL_CLASS = 'trvo-read-more-control';
    var OPEN_CLASS = 'trvo-read-more-open';

    function unfold(box, control) {
        box.classList.add(OPEN_CLASS);
        box.style.overflow = 'visible';
        box.style.height = 'auto';
        box.style.minHeight = box.getAttribute('data-trvo-folded-height') || '';
        if (control.parentNode) {
            control.parentNode.removeChild(control);
        }
    }

    function bindOne(box) {
        var existing = box.querySelector('.' + CONTROL_CLASS);
        if (box.classList.contains(OPEN_CLASS)) {
            return;
        }
        if (box.scrollHeight <= box.clientHeight + 1) {
            if (existing) {
                existing.parentNode.removeChild(existing);
            }
            return;
        }
        if (existing) {
            return;
        }
        var control = document.createElement('a');
        control.className = CONTROL_CLASS;
        control.href = '#';
        control.textContent = box.getAttribute('data-trvo-read-more-label') || 'Read more';
        control.style.position = 'absolute';
        control.style.right = '0';
        control.style.bottom = '0';
        control.style.background = 'inherit';
        control.addEventListener('click', function (event) {
            event.preventDefault();
            unfold(box, control);
        });
        box.setAttribute('data-trvo-folded-height', box.clientHeight + 'px');
        if (window.getComputedStyle(box).position === 'static') {
            box.style.position = 'relative';
        }
        box.appendChild(control);
    }

    return {
        bind: function () {
            var boxes = document.querySelectorAll('.trvo-read-more');
            var count = 0;
            for (var i = 0; i < boxes.length; i += 1) {
                if (boxes[i].offsetParent === null) {
                    continue;
                }
                bindOne(boxes[i]);
                count += 1;
            }
            return count;
        }
    };
}());
