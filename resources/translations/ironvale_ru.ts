<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>Localizable</name>
    <message>
        <source>en</source>
        <translation>ru</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Меню</translation>
    </message>
    <message>
        <source>Hullbook</source>
        <translation>Ангар</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Игроки</translation>
    </message>
    <message>
        <source>Clans</source>
        <translation>Кланы</translation>
    </message>
    <message>
        <source>Clan</source>
        <translation>Клан</translation>
    </message>
    <message>
        <source>Guides</source>
        <translation>Руководства</translation>
    </message>
    <message>
        <source>Achievements</source>
        <translation>Достижения</translation>
    </message>
    <message>
        <source>News</source>
        <translation>Новости</translation>
    </message>
    <message>
        <source>Forum</source>
        <translation>Форум</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Can not load data</source>
        <translation>Не удалось загрузить данные</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Загрузка</translation>
    </message>
    <message>
        <source>Prepearing...</source>
        <translation>Подготовка...</translation>
    </message>
    <message>
        <source>Please select</source>
        <translation>Выберите</translation>
    </message>
    <message>
        <source>No data</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <source>Leaving Confirmation</source>
        <translation>Подтверждение перехода</translation>
    </message>
    <message>
        <source>Are you sure you want to open Ironvale website in Safari?</source>
        <translation>Вы уверены, что хотите открыть сайт Ironvale в браузере?</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Остаться</translation>
    </message>
    <message>
        <source>Open Safari</source>
        <translation>Открыть браузер</translation>
    </message>
    <message>
        <source>Battles:</source>
        <translation>Боёв:</translation>
    </message>
    <message>
        <source>Win:</source>
        <translation>Побед:</translation>
    </message>
    <message>
        <source>Most efficient tank</source>
        <translation>Самый эффективный танк</translation>
    </message>
    <message>
        <source>This tank</source>
        <translation>Этот танк</translation>
    </message>
    <message>
        <source>STATS</source>
        <translation>СТАТИСТИКА</translation>
    </message>
    <message>
        <source>TANKS</source>
        <translation>ТАНКИ</translation>
    </message>
    <message>
        <source>MEDALS</source>
        <translation>МЕДАЛИ</translation>
    </message>
    <message>
        <source>MODULS</source>
        <translation>МОДУЛИ</translation>
    </message>
    <message>
        <source>INFO</source>
        <translation>ИНФО</translation>
    </message>
    <message>
        <source>BEST IN SLOT:</source>
        <translation>ЛУЧШЕЕ В СЛОТЕ:</translation>
    </message>
    <message>
        <source>Armor.</source>
        <translation>Броня.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Активен</translation>
    </message>
    <message>
        <source>Disbanded</source>
        <translation>Распущен</translation>
    </message>
    <message>
        <source> vs </source>
        <translation> против </translation>
    </message>
    <message>
        <source> member</source>
        <translation> участник</translation>
    </message>
    <message>
        <source> members</source>
        <translation> участников</translation>
    </message>
    <message>
        <source> No members</source>
        <translation> Нет участников</translation>
    </message>
    <message>
        <source> XP</source>
        <translation> опыта</translation>
    </message>
    <message>
        <source> Silver</source>
        <translation> серебра</translation>
    </message>
    <message>
        <source> Gold</source>
        <translation> золота</translation>
    </message>
</context>
</TS>
