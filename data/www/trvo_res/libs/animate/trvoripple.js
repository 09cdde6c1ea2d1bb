/*
 * Trvo script of the ripple effect. TrvoRipple.init() is the start point of
 * the components that show it: a click on an element of the class
 * "trvoRipple" draws a circle that grows from the pointer over the element
 * and fades out, then removes itself.
 */
var TrvoRipple = (function () {
    'use strict';

    var HOST_CLASS = 'trvoRipple';
    var WAVE_CLASS = 'trvo-ripple-wave';
    // Longer than the wave's animation, for browsers that never report its end.
    var REMOVE_AFTER_MS = 1000;
    var started = false;

    function hostOf(node) {
        while (node && node.nodeType === 1) {
            if ((' ' + node.className + ' ').indexOf(' ' + HOST_CLASS + ' ') >= 0) {
                return node;
            }
            node = node.parentNode;
        }
        return null;
    }

    function removeWave(wave) {
        if (wave.parentNode) {
            wave.parentNode.removeChild(wave);
        }
    }

    function showWave(host, event) {
        var box = host.getBoundingClientRect();
        var side = 2 * Math.max(box.width, box.height);
        var wave = document.createElement('span');
        wave.className = WAVE_CLASS;
        wave.style.width = side + 'px';
        wave.style.height = side + 'px';
        wave.style.left = (event.clientX - box.left - side / 2) + 'px';
        wave.style.top = (event.clientY - box.top - side / 2) + 'px';
        wave.addEventListener('animationend', function () {
            removeWave(wave);
        });
        window.setTimeout(function () {
            removeWave(wave);
        }, REMOVE_AFTER_MS);
        host.appendChild(wave);
    }

    function onClick(event) {
        var host = hostOf(event.target);
        if (host) {
            showWave(host, event);
        }
    }

    return {
        init: function () {
            if (!started) {
                started = true;
                document.addEventListener('click', onClick, true);
            }
            return 0;
        }
    };
}());
