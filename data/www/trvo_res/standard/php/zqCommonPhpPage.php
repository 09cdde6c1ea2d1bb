<?php
// Helpers of the site's PHP pages: the page's language, the site's texts in
// that language, HTML escaping. Defines functions only; outputs nothing.

if (!function_exists('zq_escape')) {

    // The text made safe for HTML text and quoted attribute values.
    function zq_escape($text)
    {
        return htmlspecialchars((string)$text, ENT_QUOTES | ENT_SUBSTITUTE, 'UTF-8');
    }

    // The language code of the page being served: the one its header names,
    // else the first language of the site's texts, else an empty string.
    function zq_page_lang()
    {
        global $zq_page_infos, $global_trevandi_messages;
        if (isset($zq_page_infos['name_infos']['lang']) && is_string($zq_page_infos['name_infos']['lang'])
            && $zq_page_infos['name_infos']['lang'] !== '') {
            return $zq_page_infos['name_infos']['lang'];
        }
        if (isset($global_trevandi_messages) && is_array($global_trevandi_messages)) {
            foreach ($global_trevandi_messages as $lang => $texts) {
                return (string)$lang;
            }
        }
        return '';
    }

    // The site's text under the key (group, ":" and default text) in the
    // page's language; the fallback when the site has none.
    function zq_message($key, $fallback = '')
    {
        global $global_trevandi_messages;
        $lang = zq_page_lang();
        $key = strtolower($key);
        if (isset($global_trevandi_messages[$lang][$key]) && is_string($global_trevandi_messages[$lang][$key])) {
            return $global_trevandi_messages[$lang][$key];
        }
        return $fallback;
    }
}
