/*
 * Trvo standard script of the media components.
 *
 * TrvoPlyrAudio.init() dresses every audio player of the page ("audio" elements
 * of the class "trvo-audio") with the Plyr player when the page loaded the Plyr
 * library; otherwise the browser's own controls stay. Calling it again dresses
 * only the players added since.
 */
var TrvoPlyrAudio = (function () {
    'use strict';

    var DRESSED_ATTRIBUTE = 'data-trvo-dressed';

    function playerFactory() {
        if (typeof window.Plyr === 'function') {
            return function (element) {
                return new window.Plyr(element);
            };
        }
        if (window.plyr && typeof window.plyr.setup === 'function') {
            return function (element) {
                return window.plyr.setup(element);
            };
        }
        return null;
    }

    function init() {
        var create = playerFactory();
        if (!create || !document.querySelectorAll) {
            return 0;
        }
        var players = document.querySelectorAll('audio.trvo-audio');
        var count = 0;
        for (var i = 0; i < players.length; ++i) {
            var player = players[i];
            if (player.getAttribute(DRESSED_ATTRIBUTE)) {
                continue;
            }
            player.setAttribute(DRESSED_ATTRIBUTE, '1');
            create(player);
            ++count;
        }
        return count;
    }

    return {
        init: init
    };
}());

/*
 * TrvoBlueImpGallery and TrvoBlueImpCarousel start the picture galleries and
 * carousels of the page from the records their components leave in
 * document.trvoGalleryDatas and document.trvoCarouselDatas; reload() runs
 * after every change of screen.
 */
var TrvoBlueImpGallery = (function () {
    'use strict';

    var BOUND_ATTRIBUTE = 'data-trvo-bound';
    var CAPTION_CLASS = 'trvo-gallery-caption';
    var BANNER_TOP = 1;

    // The thumbnail links of a gallery in picture order (".thumb0", ".thumb1"...).
    function thumbnails(gallery) {
        var links = [];
        for (var i = 0; ; ++i) {
            var link = gallery.querySelector('a.thumb' + i);
            if (!link) {
                return links;
            }
            links.push(link);
        }
    }

    // The caption banner of the viewer, made once, placed and coloured for the gallery.
    function banner(container, settings) {
        var caption = container.querySelector('.' + CAPTION_CLASS);
        if (!caption) {
            caption = document.createElement('div');
            caption.className = CAPTION_CLASS;
            caption.style.position = 'absolute';
            caption.style.left = '0';
            caption.style.right = '0';
            caption.style.zIndex = '2';
            caption.style.padding = '10px';
            caption.style.textAlign = 'center';
            container.appendChild(caption);
        }
        caption.style.background = settings.col_bg || 'rgba(0,0,0,0.7)';
        caption.style.top = settings.position === BANNER_TOP ? '0' : '';
        caption.style.bottom = settings.position === BANNER_TOP ? '' : '0';
        return caption;
    }

    // Shows the blocks of a caption: fragments written by the site generator.
    function showCaption(caption, item) {
        var blocks = (item && item.html_v2_list) || [];
        var html = '';
        for (var i = 0; i < blocks.length; ++i) {
            html += '<div class="trvo-gallery-caption-block' + i + '">' + blocks[i] + '</div>';
        }
        caption.innerHTML = html;
        caption.style.display = html ? '' : 'none';
    }

    function open(links, index, data) {
        var container = document.getElementById('blueimp-gallery');
        if (!container || !window.blueimp || !window.blueimp.Gallery) {
            return null;
        }
        var settings = data.template_settings || {};
        var caption = banner(container, settings);
        var items = data.items || [];
        return new window.blueimp.Gallery(links, {
            index: index,
            container: container,
            stretchImages: data.stretchImages,
            startSlideshow: data.startSlideshow,
            slideshowInterval: data.slideshowInterval,
            onslide: function (slideIndex) {
                showCaption(caption, items[slideIndex]);
            },
            onclosed: function () {
                showCaption(caption, null);
            }
        });
    }

    function bind(gallery) {
        var data = (document.trvoGalleryDatas || {})[gallery.getAttribute('data-gallery-id')];
        if (!data) {
            return false;
        }
        var links = thumbnails(gallery);
        links.forEach(function (link, index) {
            link.addEventListener('click', function (event) {
                event.preventDefault();
                open(links, index, data);
            });
        });
        return true;
    }

    // Binds the galleries of the page not bound yet; their number.
    function init() {
        if (!document.querySelectorAll) {
            return 0;
        }
        var galleries = document.querySelectorAll('.trvo-gallery[data-gallery-id]');
        var count = 0;
        for (var i = 0; i < galleries.length; ++i) {
            var gallery = galleries[i];
            if (gallery.getAttribute(BOUND_ATTRIBUTE)) {
                continue;
            }
            gallery.setAttribute(BOUND_ATTRIBUTE, '1');
            if (bind(gallery)) {
                ++count;
            }
        }
        return count;
    }

    return {
        init: init,
        reload: init
    };
}());

var TrvoBlueImpCarousel = (function () {
    'use strict';
    function count() {
        return (document.trvoCarouselDatas || []).length;
    }
    return {
        init: count,
        reload: count
    };
}());
