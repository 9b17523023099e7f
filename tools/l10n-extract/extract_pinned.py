#!/usr/bin/env python3
"""One-time extraction of the texts that a translated catalogue must hold exactly.

Usage: extract_pinned.py LOCALE FILE:FIRST:LAST EN.json OUT.json

FILE:FIRST:LAST is the line range of the Markdown section that describes the locale's catalogue. The
section quotes texts in several shapes: tables whose header names the key column and the locale's text
column, message-function tables (one form, "one: …; other: …", or one column per plural category), and
prose where a backticked key is followed at once by its quoted text. Shared-text tables (one text, several
keys) give groups. What the shapes cannot say (the equal-to-English list, the keys that hold line breaks,
the Latin-only texts, texts given in pieces) is written below in HAND, per locale, after reading the
section; every run prints the keys whose extraction was ambiguous, to be settled there.

OUT.json: {"texts": {key: text or {category: form}}, "equalToEnglish": [...], "sharedTexts": [[...]],
"lineBreaks": [...] (only where the section names them all), "latinTexts": [...]}. Message forms write the
argument as %1, as the catalogues do.
"""

import json
import re
import sys

KEY = re.compile(r'`([A-Za-z][A-Za-z0-9_]*)`')
QUOTED = re.compile(r'"([^"]*)"')
PLACEHOLDER = re.compile(r'<(n|label|amount|date)>')
# A key followed at once by its text: `key` "text", `key`: "text", `key` is "text", `key` ("text").
KEY_THEN_TEXT = re.compile(r'`([A-Za-z][A-Za-z0-9_]*)`(?::| is| reads| gives| holds)? \(?"([^"]*)"')
LANGUAGE = {'zh_CN': 'Simplified Chinese', 'zh_TW': 'Traditional Chinese', 'ru': 'Russian',
            'ko': 'Korean', 'ja': 'Japanese'}

# Read off the sections by hand: what no line shape states.
HAND = {
    'zh_CN': {
        'texts': {'authHeroTitle': '构建安全、稳定的\n网络边界', 'resetTip': '确定要重置吗?',
                  'plansHeroPrivilegeBullets': '全球多地高速节点，更低延迟|全链路加密传输，连接公共 Wi‑Fi 也更安心|完成简单任务即可获得流量，可随时升级正式套餐|手机与电脑多设备可用，同一账号同步|流媒体与游戏场景优化，连接更加稳定'},
        # Descriptions that go on with an example value of the implementer's.
        'partial': ['ruleEditorKindDescDomain', 'ruleEditorKindDescDomainKeyword', 'ruleEditorKindDescDomainSuffix',
                    'ruleEditorKindDescIpCidr'],
        'groups': [['connection', 'connections'], ['log', 'logs'], ['profile', 'profiles'],
                   ['request', 'requests']],
        'group_texts': {'connection': '连接', 'log': '日志', 'profile': '配置', 'request': '请求'},
        'equal': ['effectiveRulesCategoryOther', 'proxies', 'proxyShortLabel', 'fallback', 'url',
                  'tunShortLabel', 'expandSidebar', 'orderHistoryNoPaidTime', 'ruleEditorExampleDomain',
                  'ruleEditorExampleIpCidr6', 'emailFieldHint', 'authCopyright'],
        'line_breaks': ['disclaimerLiabilityBody', 'disclaimerPaidServiceBody', 'disclaimerPrivacyBody',
                        'disclaimerChangesBody', 'disclaimerDisputeBody', 'privacyCollectionBody',
                        'privacyUsageBody', 'privacySharingBody', 'privacyRightsBody', 'inviteRuleContent',
                        'dataCollectionContent', 'trafficExhaustedMsg', 'authHeroTitle'],
        'latin': [],
    },
    'zh_TW': {
        'texts': {},
        'groups': [['app', 'apply'], ['theme', 'ticketSubjectLabel'], ['shrink', 'tight'],
                   ['expand', 'standard'], ['connection', 'connections'], ['log', 'logs'],
                   ['profile', 'profiles'], ['request', 'requests'],
                   ['orderStatusPending', 'orderHistoryFilterUnpaid'], ['discoverNewVersion', 'discovery'],
                   ['noProxy', 'noVpnAvailableTitle'], ['tun', 'action_tun'], ['systemProxy', 'action_proxy'],
                   ['proxies', 'proxyShortLabel', 'effectiveRulesCategoryOther'], ['cancel', 'ticketCancelBtn'],
                   ['confirm', 'modeGuideOk'], ['plans', 'navPlans']],
        'group_texts': {'app': '應用', 'theme': '主題', 'shrink': '緊湊', 'expand': '標準', 'connection': '連接',
                        'log': '日誌', 'profile': '配置', 'request': '請求', 'orderStatusPending': '待付款',
                        'discoverNewVersion': '發現新版本', 'noProxy': '暫無可用 VPN', 'cancel': '取消',
                        'confirm': '確定', 'plans': '套餐'},
        'equal': ['effectiveRulesCategoryOther', 'expandSidebar', 'fallback', 'orderHistoryNoPaidTime', 'proxies',
                  'proxyShortLabel', 'tunShortLabel', 'url', 'authCopyright', 'emailFieldHint',
                  'ruleEditorExampleDomain', 'ruleEditorExampleIpCidr6'],
        'line_breaks': None,
        'latin': [],
    },
    'ru': {
        'texts': {'authHeroTitle': 'Создайте безопасный\nи стабильный сетевой периметр',
                  'trafficExhaustedMsg': 'Весь трафик текущего тарифа использован.\n'
                                         'Зарегистрируйте новый аккаунт или обновите тариф для продолжения.',
                  'plansHeroPrivilegeBullets': 'Высокоскоростные узлы по миру, низкая задержка|Сквозное шифрование — безопаснее в общественном Wi‑Fi|Зарабатывайте трафик заданиями, апгрейд в любой момент|Один аккаунт для телефона и ПК|Стабильная маршрутизация для стриминга и игр'},
        'groups': [],
        'group_texts': {},
        'equal': None,  # the section's own list, read from its paragraph
        'line_breaks': None,
        'latin': ['ipcidr', 'ruleEditorKindDomainRegex', 'emailFieldLabel'],
    },
    'ko': {
        'texts': {'authHeroTitle': '안전하고 안정적인\n네트워크 경계 구축'},
        # The groups that share one text as their English texts do.
        'groups': [['action_proxy', 'systemProxy'], ['action_tun', 'tun', 'tunShortLabel'],
                   ['cancel', 'ticketCancelBtn'], ['confirm', 'confirmChange'], ['content', 'contentScheme'],
                   ['copy', 'inviteCopy'], ['direct', 'effectiveRulesFilterDirect'],
                   ['domain', 'effectiveRulesCategoryDomain'], ['effectiveRulesCategoryAll', 'orderHistoryFilterAll'],
                   ['effectiveRulesCategoryOther', 'proxies', 'proxyShortLabel'], ['expand', 'standard'],
                   ['forgotPasswordSubmit', 'forgotPasswordTitle'], ['icon', 'onlyIcon'],
                   ['importFromURL', 'importUrl'], ['override', 'restoreStrategy_override'],
                   ['rule', 'modeGuideRuleName'], ['plans', 'navPlans'], ['navMyAccount', 'ticketUserRole'],
                   ['expired', 'planExpired'], ['oneTime', 'periodOnetime'],
                   ['loginPageTitle', 'authTabLogin', 'loginFormSubmit'],
                   ['registerNow', 'registerPageTitle', 'registerButton', 'goRegister'],
                   ['balancePayAmountDue', 'orderHistoryPayAmountCaption'], ['balancePayPlanLabel', 'orderHistoryPlan'],
                   ['ticketCreateTitle', 'ticketNewBtn']],
        'group_texts': {},
        'equal': None,
        'line_breaks': ['authHeroTitle', 'trafficExhaustedMsg', 'dataCollectionContent', 'inviteRuleContent',
                        'disclaimerLiabilityBody', 'disclaimerPaidServiceBody', 'disclaimerPrivacyBody',
                        'disclaimerChangesBody', 'disclaimerDisputeBody', 'privacyCollectionBody',
                        'privacySharingBody', 'privacyUsageBody'],
        'latin': ['ruleEditorKindDomainRegex'],
    },
    'ja': {
        'texts': {'authHeroTitle': '安全で安定した\nネットワーク境界を構築'},
        'partial': ['ruleEditorKindDescDomain', 'ruleEditorKindDescDomainSuffix', 'ruleEditorKindDescIpCidr',
                    'ruleEditorKindDomainSuffix'],
        'groups': [['action_proxy', 'systemProxy'], ['tun', 'action_tun', 'tunShortLabel'],
                   ['proxies', 'proxyShortLabel', 'effectiveRulesCategoryOther']],
        'group_texts': {'action_proxy': 'システムVPN', 'tun': 'TUN', 'proxies': 'VPN'},
        'equal': None,
        'line_breaks': ['authHeroTitle', 'trafficExhaustedMsg', 'dataCollectionContent', 'inviteRuleContent',
                        'disclaimerLiabilityBody', 'disclaimerPaidServiceBody', 'disclaimerPrivacyBody',
                        'disclaimerChangesBody', 'disclaimerDisputeBody', 'privacyCollectionBody',
                        'privacySharingBody', 'privacyUsageBody'],
        'latin': ['ipcidr', 'ruleEditorKindDomainRegex', 'modeGuideOk'],
    },
}

def line_range(text_range):
    path, first, last = text_range.rsplit(':', 2)
    return open(path, encoding='utf-8').read().splitlines()[int(first) - 1:int(last)]


def cells(line):
    return [cell.strip() for cell in line.strip().strip('|').split('|')]


def form_of(text):
    return PLACEHOLDER.sub('%1', text)


class Extraction:
    def __init__(self, keys, message_keys):
        self.keys = keys
        self.message_keys = message_keys
        self.texts = {}
        self.groups = []
        self.ambiguous = set()

    def pin(self, key, text):
        if key not in self.keys:
            return
        value = form_of(text) if key in self.message_keys else text
        if key in self.texts and self.texts[key] != value:
            self.ambiguous.add(key)
        self.texts.setdefault(key, value)

    def table(self, header, rows, language):
        titles = [title.lower() for title in cells(header)]
        categories = [title.strip('*') for title in titles if title.strip('*') in ('one', 'few', 'many', 'other')]
        text_column = next((index for index, title in enumerate(titles)
                            if title in ('text', language.lower(), language.lower() + ' text',
                                         language.lower() + ' form')), None)
        for row in rows:
            columns = cells(row)
            if titles[:2] == ['function', 'key'] and categories:
                key = KEY.findall(columns[1])[0]
                self.pin_forms(key, dict(zip(categories, (QUOTED.findall(c)[0] for c in columns[2:]))))
            elif titles[:2] == ['function', 'key']:
                key = KEY.findall(columns[1])[0]
                forms = re.findall(r'(one|other): "([^"]*)"', columns[2])
                if forms:
                    self.pin_forms(key, dict(forms))
                elif key in self.message_keys and self.message_keys[key] == 'count':
                    self.pin_forms(key, {'other': QUOTED.findall(columns[2])[0]})
                else:
                    self.pin(key, QUOTED.findall(columns[2])[0])
            elif text_column == 0:
                # One text for several keys.
                texts = QUOTED.findall(columns[0])
                keys = [key for key in KEY.findall(' '.join(columns[1:])) if key in self.keys]
                if len(texts) == 1:
                    self.groups.append(keys)
                    for key in keys:
                        self.pin(key, texts[0])
            elif text_column is not None:
                keys = KEY.findall(columns[0])
                texts = QUOTED.findall(columns[text_column])
                if len(keys) == len(texts):
                    for key, text in zip(keys, texts):
                        self.pin(key, text)
                else:
                    self.ambiguous.update(keys)

    def pin_forms(self, key, forms):
        value = {category: form_of(text) for category, text in forms.items()}
        if key in self.texts and self.texts[key] != value:
            self.ambiguous.add(key)
        self.texts.setdefault(key, value)

    def prose(self, line):
        for key, text in KEY_THEN_TEXT.findall(line):
            if key not in self.message_keys:
                self.pin(key, text)


def equal_list(section):
    for line in section:
        if re.match(r'(Keys whose|Texts equal|Texts identical)', line):
            head = line.split('. Of the')[0]
            return KEY.findall(head)
    return []


def main(locale, section_range, english_path, out_path):
    section = line_range(section_range)
    english = json.load(open(english_path, encoding='utf-8'))
    message_keys = {key: value['arg'] for key, value in english.items() if isinstance(value, dict)}
    extraction = Extraction(set(english), message_keys)
    language = LANGUAGE[locale]

    index = 0
    while index < len(section):
        line = section[index]
        if line.startswith('|') and index + 1 < len(section) and section[index + 1].startswith('|---'):
            end = index + 2
            while end < len(section) and section[end].startswith('|'):
                end += 1
            extraction.table(line, section[index + 2:end], language)
            index = end
            continue
        extraction.prose(line)
        index += 1

    hand = HAND[locale]
    for key in hand.get('partial', []):
        extraction.texts.pop(key, None)
    for key, text in hand['texts'].items():
        extraction.texts[key] = text
        extraction.ambiguous.discard(key)
    for key, text in hand['group_texts'].items():
        extraction.texts.setdefault(key, text)
    groups = extraction.groups + hand['groups']
    for group in groups:
        known = [extraction.texts[key] for key in group if key in extraction.texts]
        for key in group:
            if known:
                extraction.texts.setdefault(key, known[0])
    equal = hand['equal'] if hand['equal'] is not None else equal_list(section)
    for key in equal:
        # Compared with the English catalogue itself, whose wording a few section texts do not follow.
        if key in extraction.texts and extraction.texts.pop(key) != english[key]:
            print(f'  {key}: the section quotes a text other than the English catalogue\'s', file=sys.stderr)

    pinned = {
        'texts': dict(sorted(extraction.texts.items())),
        'equalToEnglish': sorted(equal),
        'sharedTexts': [group for group in groups if len(group) > 1],
        'latinTexts': sorted(hand['latin']),
    }
    if hand['line_breaks'] is not None:
        pinned['lineBreaks'] = sorted(hand['line_breaks'])
    with open(out_path, 'w', encoding='utf-8') as out:
        json.dump(pinned, out, ensure_ascii=False, indent=1)
        out.write('\n')
    print(f'{locale}: {len(extraction.texts)} texts, {len(equal)} equal to English, '
          f'{len(pinned["sharedTexts"])} groups', file=sys.stderr)
    if extraction.ambiguous:
        print('  ambiguous: ' + ', '.join(sorted(extraction.ambiguous)), file=sys.stderr)


if __name__ == '__main__':
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
