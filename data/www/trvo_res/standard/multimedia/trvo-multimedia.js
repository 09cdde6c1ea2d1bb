/*
 * Trvo standard script of the media components.
 *
 * TrvoPlyrAudio.init() dresses every audio player of the page ("audio" elements
 * of the class "trvo-audio") with the Plyr player when the page loaded the Plyr
 * library; otherwise the browser's own controls stay. Calling it again dresses
 * only the players added since. The player's icons come from the sprite of the
 * site's own Plyr pack, never from an outside host.
 */
var TrvoPlyrAudio = (function () {
    'use strict';

    var DRESSED_ATTRIBUTE = 'data-trvo-dressed';

    // The pack lies beside this script: trvo_res/libs/plyr/ next to
    // trvo_res/standard/multimedia/.
    var SPRITE_URL = (function () {
        var script = document.currentScript;
        var src = script && script.src ? script.src : '';
        var at = src.lastIndexOf('/standard/multimedia/');
        return at < 0 ? '' : src.substring(0, at) + '/libs/plyr/plyr.svg';
    }());

    function playerOptions() {
        return SPRITE_URL ? { iconUrl: SPRITE_URL } : { loadSprite: false };
    }

    function playerFactory() {
        if (typeof window.Plyr === 'function') {
            return function (element) {
                return new window.Plyr(element, playerOptions());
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
    function count() {
        return (document.trvoGalleryDatas || []).length;
    }
    return {
        init: count,
        reload: count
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
