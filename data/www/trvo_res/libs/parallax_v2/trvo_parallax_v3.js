/*
 * Trvo parallax zones (current markup). TrVoParallaxV3.init() runs once the
 * page is loaded: the background of every ".trvoParallaxV3-wrap" covers its
 * wrapper at its natural proportions times "data-image-scale", repeats
 * vertically, and moves down by "data-speed-y" times the page's scroll plus
 * "data-offset-y" (scaled with the picture), as the editor shows it.
 */
var TrVoParallaxV3 = (function () {
    'use strict';

    var started = false;
    var pending = false;

    function number(element, name, fallback) {
        var value = parseFloat(element.getAttribute(name));
        return isFinite(value) ? value : fallback;
    }

    function place(background) {
        var wrapper = background.parentNode;
        wrapper.style.position = 'absolute';
        wrapper.style.left = '0';
        wrapper.style.top = '0';
        var width = wrapper.offsetWidth;
        var height = wrapper.offsetHeight;
        // A wrapper of another screen is hidden.
        if (!width || !height) {
            return;
        }
        var scale = Math.max(1, number(background, 'data-image-scale', 1));
        var naturalWidth = number(background, 'data-original-width', -1);
        var naturalHeight = number(background, 'data-original-height', -1);
        var pictureWidth = width;
        var pictureHeight = height;
        if (naturalWidth > 0 && naturalHeight > 0) {
            var cover = Math.max(width / naturalWidth, height / naturalHeight);
            pictureWidth = naturalWidth * cover;
            pictureHeight = naturalHeight * cover;
        }
        pictureWidth *= scale;
        pictureHeight *= scale;
        var shift = window.pageYOffset * number(background, 'data-speed-y', 0) +
            number(background, 'data-offset-y', 0) * scale;
        background.style.left = '0';
        background.style.top = '0';
        background.style.width = width + 'px';
        background.style.height = height + 'px';
        background.style.backgroundRepeat = 'repeat-y';
        background.style.backgroundSize = pictureWidth + 'px ' + pictureHeight + 'px';
        background.style.backgroundPosition = ((width - pictureWidth) / 2) + 'px ' +
            ((height - pictureHeight) / 2 + shift) + 'px';
    }

    function update() {
        pending = false;
        var backgrounds = document.querySelectorAll('.trvoParallaxV3-wrap > .trvoParallaxV3-bg');
        for (var i = 0; i < backgrounds.length; i++) {
            place(backgrounds[i]);
        }
    }

    function schedule() {
        if (!pending) {
            pending = true;
            window.requestAnimationFrame(update);
        }
    }

    return {
        init: function () {
            if (!started) {
                started = true;
                window.addEventListener('scroll', schedule);
                window.addEventListener('resize', schedule);
            }
            update();
        },
        update: update
    };
}());
