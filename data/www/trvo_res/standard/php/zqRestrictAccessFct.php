<?php
// Access check of a protected page, run at its top once the site's common
// file has given the accounts ($global_trevandi_auth_chain) and the login
// texts ($global_trevandi_messages) and the page its allowed accounts
// ($zq_authorized_uuids, $zq_authorized_main_login). A visitor whose session
// names a user allowed here, signed in since the last publication of the
// accounts, sees the page; anyone else gets the login form and nothing of
// the page. Without those data nothing is shown at all.

require_once __DIR__ . '/zqCommonPhpPage.php';

if (!function_exists('zq_restrict_check_access')) {

    // Ends the request with the status and no page content.
    function zq_restrict_refuse($status)
    {
        http_response_code($status);
        header('Cache-Control: no-store');
        exit;
    }

    function zq_restrict_start_session()
    {
        $secure = !empty($_SERVER['HTTPS']) && strtolower((string)$_SERVER['HTTPS']) !== 'off';
        ini_set('session.use_strict_mode', '1');
        ini_set('session.use_only_cookies', '1');
        ini_set('session.use_trans_sid', '0');
        session_name('zq_restrict_session');
        if (PHP_VERSION_ID >= 70300) {
            session_set_cookie_params(array('lifetime' => 0, 'path' => '/', 'secure' => $secure,
                                            'httponly' => true, 'samesite' => 'Lax'));
        } else {
            session_set_cookie_params(0, '/; samesite=Lax', '', $secure, true);
        }
        return session_status() === PHP_SESSION_ACTIVE || session_start();
    }

    // The address the login form posts to and redirects to: the request's
    // own path, or the script's name when the path is not a plain local one.
    function zq_restrict_self_address()
    {
        $uri = isset($_SERVER['REQUEST_URI']) ? (string)$_SERVER['REQUEST_URI'] : '';
        if ($uri === '' || $uri[0] !== '/' || (strlen($uri) > 1 && ($uri[1] === '/' || $uri[1] === '\\'))
            || preg_match('/[\x00-\x20\x7f]/', $uri)) {
            $script = isset($_SERVER['SCRIPT_NAME']) ? basename((string)$_SERVER['SCRIPT_NAME']) : '';
            $uri = './' . rawurlencode($script);
        }
        return $uri;
    }

    // The user of the chain with the lower-cased login, or null.
    function zq_restrict_user_by_login($chain, $login)
    {
        foreach ($chain as $user) {
            if (is_array($user) && isset($user['login']) && $user['login'] === $login) {
                return $user;
            }
        }
        return null;
    }

    function zq_restrict_is_allowed($user, $authorized)
    {
        if (!is_array($user) || !isset($user['auth']) || !is_array($user['auth'])) {
            return false;
        }
        foreach ($user['auth'] as $uid) {
            if (in_array((string)$uid, $authorized, true)) {
                return true;
            }
        }
        return false;
    }

    function zq_restrict_show_form($status, $login, $error)
    {
        $lang = zq_page_lang();
        $token = bin2hex(random_bytes(16));
        $_SESSION['zq_restrict_token'] = $token;
        http_response_code($status);
        header('Content-Type: text/html; charset=utf-8');
        header('Cache-Control: no-store');
        header('X-Frame-Options: DENY');
        $welcome = zq_message('WebMessage:RestrictArea:welcome message', 'Welcome');
        $loginLabel = zq_message('WebMessage:RestrictArea:login placeholder', 'Login');
        $passwordLabel = zq_message('WebMessage:RestrictArea:Password placeholder', 'Password');
        $button = zq_message('WebMessage:RestrictArea:button label', 'OK');
        echo '<!DOCTYPE html>', "\n", '<html lang="', zq_escape($lang), '"><head><meta charset="utf-8">',
            '<meta name="viewport" content="width=device-width, initial-scale=1">',
            '<meta name="robots" content="noindex, nofollow">',
            '<title>', zq_escape($welcome), '</title>',
            '<style>body{font-family:sans-serif;background:#f2f2f2;margin:0}',
            '.zq-restrict{max-width:320px;margin:10vh auto;padding:24px;background:#fff;border-radius:6px}',
            '.zq-restrict input{display:block;width:100%;box-sizing:border-box;margin:8px 0;padding:8px}',
            '.zq-restrict-error{color:#b00020}</style></head><body>',
            '<form class="zq-restrict" method="post" action="', zq_escape(zq_restrict_self_address()), '">',
            '<p class="zq-restrict-welcome">', nl2br(zq_escape($welcome)), '</p>';
        if ($error !== '') {
            echo '<p class="zq-restrict-error">', nl2br(zq_escape($error)), '</p>';
        }
        echo '<input type="text" name="zq_login" autocomplete="username" required placeholder="',
            zq_escape($loginLabel), '" aria-label="', zq_escape($loginLabel), '" value="', zq_escape($login), '">',
            '<input type="password" name="zq_password" autocomplete="current-password" required placeholder="',
            zq_escape($passwordLabel), '" aria-label="', zq_escape($passwordLabel), '">',
            '<input type="hidden" name="zq_token" value="', zq_escape($token), '">',
            '<input type="submit" value="', zq_escape($button), '">',
            '</form></body></html>', "\n";
        exit;
    }

    function zq_restrict_check_access()
    {
        global $global_trevandi_auth_chain, $zq_authorized_uuids, $zq_authorized_main_login;
        if (!isset($global_trevandi_auth_chain['auth_chain'], $global_trevandi_auth_chain['unid'])
            || !is_array($global_trevandi_auth_chain['auth_chain'])
            || !is_string($global_trevandi_auth_chain['unid']) || $global_trevandi_auth_chain['unid'] === ''
            || !isset($zq_authorized_uuids) || !is_array($zq_authorized_uuids)) {
            zq_restrict_refuse(403);
        }
        $chain = $global_trevandi_auth_chain['auth_chain'];
        $unid = $global_trevandi_auth_chain['unid'];
        $authorized = array_map('strval', $zq_authorized_uuids);
        if (!zq_restrict_start_session()) {
            zq_restrict_refuse(500);
        }

        $session = isset($_SESSION['zq_restrict']) && is_array($_SESSION['zq_restrict'])
            ? $_SESSION['zq_restrict'] : null;
        if ($session !== null && isset($session['uuid'], $session['unid'])
            && is_string($session['uuid']) && $session['unid'] === $unid
            && isset($chain[$session['uuid']]) && zq_restrict_is_allowed($chain[$session['uuid']], $authorized)) {
            header('Cache-Control: private, no-store');
            return;
        }

        $prefill = isset($zq_authorized_main_login) ? (string)$zq_authorized_main_login : '';
        if (isset($_SERVER['REQUEST_METHOD']) && $_SERVER['REQUEST_METHOD'] === 'POST'
            && isset($_POST['zq_login'], $_POST['zq_password'])
            && is_string($_POST['zq_login']) && is_string($_POST['zq_password'])) {
            $login = strtolower(trim($_POST['zq_login']));
            $password = $_POST['zq_password'];
            $token = isset($_SESSION['zq_restrict_token']) ? (string)$_SESSION['zq_restrict_token'] : '';
            $sentToken = isset($_POST['zq_token']) && is_string($_POST['zq_token']) ? $_POST['zq_token'] : '';
            unset($_SESSION['zq_restrict_token']);
            $user = zq_restrict_user_by_login($chain, $login);
            $hash = is_array($user) && isset($user['hash']) && is_string($user['hash']) ? $user['hash'] : '';
            // An unknown login costs the same time as a known one.
            $checked = $hash !== '' ? $hash : '$2y$12$KieioMEPtyHGQ9ZYK25B2.jT3O3DGuBtIW6.awSj8oH2eK6TFKB7u';
            $valid = password_verify($password, $checked) && $hash !== ''
                && $token !== '' && hash_equals($token, $sentToken)
                && isset($user['uuid']) && is_string($user['uuid']) && isset($chain[$user['uuid']]);
            if ($valid) {
                session_regenerate_id(true);
                $_SESSION['zq_restrict'] = array('uuid' => $user['uuid'], 'unid' => $unid);
                header('Location: ' . zq_restrict_self_address(), true, 303);
                header('Cache-Control: no-store');
                exit;
            }
            zq_restrict_show_form(401, $login,
                                  zq_message('WebMessage:RestrictArea:error authentication failed',
                                             'Authentication failed'));
        }
        zq_restrict_show_form(401, $prefill, '');
    }
}

zq_restrict_check_access();
