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

/*
 * TrvoBlueImpCarousel.init() starts a blueimp carousel in every ".trvo-carousel"
 * element of the page from the record its slideshow left under the element's
 * id in document.trvoCarouselDatas: "items" (per picture the address of its
 * rendition for each screen key in "src" and its caption blocks, HTML
 * fragments, in "html_v2_list"), "stretchImages" ("cover" or "contain"),
 * "startSlideshow", "slideshowInterval" and "template_settings" (the caption
 * band's colour "col_bg", its position "position", 1 top or 2 bottom, and the
 * component number "unid_comp" that names the caption styles). Each carousel
 * shows the renditions of the screen the page shows; reload() rebuilds the
 * carousels whose screen changed. Both return the number of carousels running.
 */
var TrvoBlueImpCarousel = (function () {
    'use strict';

    // Per element id: the running gallery and the screen key it shows.
    var running = {};

    function records() {
        return document.trvoCarouselDatas || {};
    }

    // The key of the screen whose rules the page applies at this width.
    function currentScreenKey() {
        var infos = document.trvoScreenInfos;
        var screens = infos && infos.screens ? infos.screens : [];
        if (!screens.length) {
            return null;
        }
        var index = window.TrVoWindow ? window.TrVoWindow.currentScreen() : screens.length - 1;
        index = Math.max(0, Math.min(index, screens.length - 1));
        return String(screens[index].key);
    }

    // The pictures that have a rendition for the screen, in their order.
    function slides(record, key) {
        var list = [];
        var items = record.items || [];
        for (var i = 0; i < items.length; ++i) {
            var src = items[i].src || {};
            if (key !== null && Object.prototype.hasOwnProperty.call(src, key)) {
                list.push({ href: src[key], captions: items[i].html_v2_list || [] });
            }
        }
        return list;
    }

    function hasText(fragment) {
        return String(fragment).replace(/<[^>]*>/g, '').replace(/&nbsp;|\s/g, '') !== '';
    }

    // The caption band of a slide: its blocks dressed with the styles of the
    // component, over the band colour, at the top or the bottom.
    function showCaption(container, record, slide) {
        var band = container.querySelector('.trvo-slideshow-text-wrap');
        if (!band) {
            return;
        }
        var settings = record.template_settings || {};
        var captions = slide ? slide.captions : [];
        var blocks = '';
        var filled = false;
        for (var i = 0; i < captions.length; ++i) {
            filled = filled || hasText(captions[i]);
            // The fragments were written through the allow-list of the rich texts.
            blocks += '<div class="trvo-smt-blk trvo-smt-l' + settings.unid_comp + '-' + i + '">' +
                captions[i] + '</div>';
        }
        band.innerHTML = filled
            ? '<div class="trvo-smt-txt-wrap trvo-smt-' + settings.unid_comp + '">' + blocks + '</div>'
            : '&nbsp;';
        band.style.display = filled ? 'block' : 'none';
        band.style.backgroundColor = settings.col_bg || '';
        band.style.top = settings.position === 1 ? '0' : 'auto';
        band.style.bottom = settings.position === 1 ? 'auto' : '0';
    }

    function stop(id) {
        var entry = running[id];
        delete running[id];
        if (entry && entry.gallery) {
            entry.gallery.close();
        }
    }

    function start(container, key) {
        var record = records()[container.id];
        var Gallery = window.blueimp && window.blueimp.Gallery;
        if (!record || !Gallery) {
            return;
        }
        var list = slides(record, key);
        var cover = record.stretchImages === 'cover';
        container.classList.toggle('trvo-carousel-cover', cover);
        container.classList.toggle('blueimp-gallery-contain', !cover);
        if (!list.length) {
            showCaption(container, record, null);
            running[container.id] = { gallery: null, key: key };
            return;
        }
        var gallery = new Gallery(list, {
            container: container,
            carousel: true,
            // The caption band is written here, not by the library.
            titleElement: 'trvo-no-title',
            displayTransition: false,
            startSlideshow: record.startSlideshow === true,
            slideshowInterval: record.slideshowInterval > 0 ? record.slideshowInterval : 5000,
            onslide: function (index) {
                showCaption(container, record, list[index]);
            }
        });
        running[container.id] = { gallery: gallery, key: key };
    }

    function update(force) {
        if (!document.querySelectorAll) {
            return 0;
        }
        var key = currentScreenKey();
        var containers = document.querySelectorAll('.trvo-carousel');
        var count = 0;
        for (var i = 0; i < containers.length; ++i) {
            var container = containers[i];
            var entry = running[container.id];
            if (force || !entry || entry.key !== key) {
                stop(container.id);
                start(container, key);
            }
            if (running[container.id] && running[container.id].gallery) {
                ++count;
            }
        }
        return count;
    }

    return {
        init: function () {
            return update(true);
        },
        reload: function () {
            return update(false);
        }
    };
}());
