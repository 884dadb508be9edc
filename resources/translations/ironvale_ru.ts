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
        <source>Are you sure you want to open Ironvale website in your browser?</source>
        <translation>Вы уверены, что хотите открыть сайт Ironvale в браузере?</translation>
    </message>
    <message>
        <source>Stay</source>
        <translation>Остаться</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Открыть в браузере</translation>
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
    <message>
        <source>Forum.png</source>
        <translation>Forum_ru.png</translation>
    </message>
    <message>
        <source>News.png</source>
        <translation>News_ru.png</translation>
    </message>
    <message>
        <source>btn_achiev.png</source>
        <translation>btn_achiev_ru.png</translation>
    </message>
    <message>
        <source>FORUM</source>
        <translation>ФОРУМ</translation>
    </message>
    <message>
        <source>NEWS</source>
        <translation>НОВОСТИ</translation>
    </message>
    <message>
        <source>ACHIEVEMENTS</source>
        <translation>ДОСТИЖЕНИЯ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Humour feed</source>
        <translation>Лента юмора</translation>
    </message>
    <message>
        <source>The lighter side of the battlefield</source>
        <translation>Весёлая сторона поля боя</translation>
    </message>
    <message>
        <source>Fan blog</source>
        <translation>Блог фанатов</translation>
    </message>
    <message>
        <source>News and stories from the community</source>
        <translation>Новости и истории сообщества</translation>
    </message>
    <message>
        <source>Official website</source>
        <translation>Официальный сайт</translation>
    </message>
    <message>
        <source>Opens in your browser</source>
        <translation>Откроется в браузере</translation>
    </message>
    <message>
        <source>COMPANION</source>
        <translation>КОМПАНЬОН</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Welcome to the Ironvale Companion.</source>
        <translation>Добро пожаловать в Компаньон Ironvale.</translation>
    </message>
    <message>
        <source>Ironvale</source>
        <translation>Ironvale</translation>
    </message>
    <message>
        <source>%@ %@</source>
        <translation>%@ %@</translation>
    </message>
    <message>
        <source>No programs found</source>
        <translation>Программы не найдены</translation>
    </message>
    <message>
        <source>Pull to Refresh</source>
        <translation>Потяните, чтобы обновить</translation>
    </message>
    <message>
        <source>More Apps</source>
        <translation>Другие программы</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Pull to refresh</source>
        <translation>Потяните, чтобы обновить</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Release to refresh</source>
        <translation>Отпустите, чтобы обновить</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Обновление...</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Условие</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Premium</source>
        <translation>Премиум</translation>
    </message>
    <message>
        <source>Light Tank</source>
        <translation>Лёгкий танк</translation>
    </message>
    <message>
        <source>Medium Tank</source>
        <translation>Средний танк</translation>
    </message>
    <message>
        <source>Heavy Tank</source>
        <translation>Тяжёлый танк</translation>
    </message>
    <message>
        <source>Tank Destroyer</source>
        <translation>ПТ-САУ</translation>
    </message>
    <message>
        <source>Arty</source>
        <translation>САУ</translation>
    </message>
    <message>
        <source>U.S.S.R.</source>
        <translation>СССР</translation>
    </message>
    <message>
        <source>U.S.A.</source>
        <translation>США</translation>
    </message>
    <message>
        <source>G.B.</source>
        <translation>Великобритания</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Китай</translation>
    </message>
    <message>
        <source>Germany</source>
        <translation>Германия</translation>
    </message>
    <message>
        <source>France</source>
        <translation>Франция</translation>
    </message>
    <message>
        <source>Japan</source>
        <translation>Япония</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>Чехословакия</translation>
    </message>
    <message>
        <source>Sweden</source>
        <translation>Швеция</translation>
    </message>
    <message>
        <source>Poland</source>
        <translation>Польша</translation>
    </message>
    <message>
        <source>Italy</source>
        <translation>Италия</translation>
    </message>
    <message>
        <source>X Tier</source>
        <translation>X уровень</translation>
    </message>
    <message>
        <source>Tier</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ИЛИ</translation>
    </message>
    <message>
        <source>AND</source>
        <translation>И</translation>
    </message>
    <message>
        <source>Numeric</source>
        <translation>По номеру</translation>
    </message>
    <message>
        <source>A-Z</source>
        <translation>А-Я</translation>
    </message>
    <message>
        <source>Nation</source>
        <translation>Нация</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>NA</source>
        <translation>NA</translation>
    </message>
    <message>
        <source>EU</source>
        <translation>EU</translation>
    </message>
    <message>
        <source>RU</source>
        <translation>RU</translation>
    </message>
    <message>
        <source>ASIA</source>
        <translation>ASIA</translation>
    </message>
    <message>
        <source>North American Server</source>
        <translation>Североамериканский сервер</translation>
    </message>
    <message>
        <source>European Server</source>
        <translation>Европейский сервер</translation>
    </message>
    <message>
        <source>Russian Server</source>
        <translation>Российский сервер</translation>
    </message>
    <message>
        <source>Asian Server</source>
        <translation>Азиатский сервер</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Google+</source>
        <translation>Google+</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Написать нам</translation>
    </message>
    <message>
        <source>Rate %@</source>
        <translation>Оцените %@</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Оценить</translation>
    </message>
    <message>
        <source>Remind me later</source>
        <translation>Напомнить позже</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>Нет, спасибо</translation>
    </message>
    <message>
        <source>If you enjoy using %@, would you mind taking a moment to rate it? It won't take more than a minute. Thanks for your support!</source>
        <translation>Если вам нравится %@, найдите, пожалуйста, минутку, чтобы оценить программу. Это займёт не больше минуты. Спасибо за поддержку!</translation>
    </message>
    <message>
        <source>Add to board</source>
        <translation>На доску</translation>
    </message>
    <message>
        <source>Top speed/reverse (km/h)</source>
        <translation>Скорость вперёд/назад (км/ч)</translation>
    </message>
    <message>
        <source>Hit points</source>
        <translation>Прочность</translation>
    </message>
    <message>
        <source>Hull hit points</source>
        <translation>Прочность корпуса</translation>
    </message>
    <message>
        <source>Hull weight (kg)</source>
        <translation>Масса корпуса (кг)</translation>
    </message>
    <message>
        <source>Ammunition</source>
        <translation>Боекомплект</translation>
    </message>
    <message>
        <source>Maximum weight (kg)</source>
        <translation>Предельная масса (кг)</translation>
    </message>
    <message>
        <source>Load limit (kg)</source>
        <translation>Грузоподъёмность (кг)</translation>
    </message>
    <message>
        <source>Hull armor front/sides/rear (mm)</source>
        <translation>Броня корпуса лоб/борт/корма (мм)</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Стоимость</translation>
    </message>
    <message>
        <source>Cost of research in XP</source>
        <translation>Стоимость исследования (опыт)</translation>
    </message>
    <message>
        <source>Gun cost of research in XP</source>
        <translation>Исследование орудия (опыт)</translation>
    </message>
    <message>
        <source>Gun сost in credits</source>
        <translation>Стоимость орудия (кредиты)</translation>
    </message>
    <message>
        <source>Rate of fire (rounds/min)</source>
        <translation>Скорострельность (выстр./мин)</translation>
    </message>
    <message>
        <source>Aiming time (s)</source>
        <translation>Время сведения (с)</translation>
    </message>
    <message>
        <source>Caliber (mm)</source>
        <translation>Калибр (мм)</translation>
    </message>
    <message>
        <source>Dispersion at 100 m (m)</source>
        <translation>Разброс на 100 м (м)</translation>
    </message>
    <message>
        <source>Reload time (s)</source>
        <translation>Время перезарядки (с)</translation>
    </message>
    <message>
        <source>Traverse gun speed (deg/s)</source>
        <translation>Скорость наведения орудия (град/с)</translation>
    </message>
    <message>
        <source>Elevation/depression angle (deg)</source>
        <translation>Углы возвышения/склонения (град)</translation>
    </message>
    <message>
        <source>Gun weight (kg)</source>
        <translation>Масса орудия (кг)</translation>
    </message>
    <message>
        <source>Gun tier</source>
        <translation>Уровень орудия</translation>
    </message>
    <message>
        <source>Damage (hp)</source>
        <translation>Урон (ед.)</translation>
    </message>
    <message>
        <source>Penetration</source>
        <translation>Бронепробиваемость</translation>
    </message>
    <message>
        <source>Turret armor front/sides/rear (mm)</source>
        <translation>Броня башни лоб/борт/корма (мм)</translation>
    </message>
    <message>
        <source>Turret hit points</source>
        <translation>Прочность башни</translation>
    </message>
    <message>
        <source>Traverse angle, left/right (deg)</source>
        <translation>Углы наводки влево/вправо (град)</translation>
    </message>
    <message>
        <source>Turret view range (m)</source>
        <translation>Обзор башни (м)</translation>
    </message>
    <message>
        <source>Turret weight (kg)</source>
        <translation>Масса башни (кг)</translation>
    </message>
    <message>
        <source>Turret tier</source>
        <translation>Уровень башни</translation>
    </message>
    <message>
        <source>Turret cost of research in XP</source>
        <translation>Исследование башни (опыт)</translation>
    </message>
    <message>
        <source>Turret сost in credits</source>
        <translation>Стоимость башни (кредиты)</translation>
    </message>
    <message>
        <source>Engine power (hp)</source>
        <translation>Мощность двигателя (л. с.)</translation>
    </message>
    <message>
        <source>Chance of engine fire</source>
        <translation>Вероятность пожара двигателя</translation>
    </message>
    <message>
        <source>Engine weight (kg)</source>
        <translation>Масса двигателя (кг)</translation>
    </message>
    <message>
        <source>Engine tier</source>
        <translation>Уровень двигателя</translation>
    </message>
    <message>
        <source>Engine cost of research in XP</source>
        <translation>Исследование двигателя (опыт)</translation>
    </message>
    <message>
        <source>Engine сost in credits</source>
        <translation>Стоимость двигателя (кредиты)</translation>
    </message>
    <message>
        <source>Chassis load limit</source>
        <translation>Грузоподъёмность ходовой</translation>
    </message>
    <message>
        <source>Traverse speed (deg/s)</source>
        <translation>Скорость поворота (град/с)</translation>
    </message>
    <message>
        <source>Chassis weight (kg)</source>
        <translation>Масса ходовой (кг)</translation>
    </message>
    <message>
        <source>Chassis tier</source>
        <translation>Уровень ходовой</translation>
    </message>
    <message>
        <source>Chassis cost of research in XP</source>
        <translation>Исследование ходовой (опыт)</translation>
    </message>
    <message>
        <source>Chassis сost in credits</source>
        <translation>Стоимость ходовой (кредиты)</translation>
    </message>
    <message>
        <source>Radio signal range</source>
        <translation>Дальность связи</translation>
    </message>
    <message>
        <source>Radio weight (kg)</source>
        <translation>Масса радиостанции (кг)</translation>
    </message>
    <message>
        <source>Radio tier</source>
        <translation>Уровень радиостанции</translation>
    </message>
    <message>
        <source>Radio cost of research in XP</source>
        <translation>Исследование радиостанции (опыт)</translation>
    </message>
    <message>
        <source>Radio сost in credits</source>
        <translation>Стоимость радиостанции (кредиты)</translation>
    </message>
    <message>
        <source>compare</source>
        <translation>сравнить</translation>
    </message>
    <message>
        <source> km/h</source>
        <translation> км/ч</translation>
    </message>
    <message>
        <source> HP</source>
        <translation> ед.</translation>
    </message>
    <message>
        <source> kg</source>
        <translation> кг</translation>
    </message>
    <message>
        <source> r/m</source>
        <translation> выстр./мин</translation>
    </message>
    <message>
        <source> sec</source>
        <translation> с</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> мм</translation>
    </message>
    <message>
        <source> m/100m</source>
        <translation> м/100 м</translation>
    </message>
    <message>
        <source> °/sec</source>
        <translation> °/с</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source> tier</source>
        <translation> ур.</translation>
    </message>
    <message>
        <source> °s</source>
        <translation> °/с</translation>
    </message>
    <message>
        <source> m</source>
        <translation> м</translation>
    </message>
    <message>
        <source> h. p.</source>
        <translation> л. с.</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source> d/s</source>
        <translation> град/с</translation>
    </message>
    <message>
        <source>first.</source>
        <translation>сначала.</translation>
    </message>
    <message>
        <source>Gun</source>
        <translation>Орудие</translation>
    </message>
    <message>
        <source>Turret</source>
        <translation>Башня</translation>
    </message>
    <message>
        <source>Engine</source>
        <translation>Двигатель</translation>
    </message>
    <message>
        <source>Chassis</source>
        <translation>Ходовая</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радиостанция</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Снаряды</translation>
    </message>
    <message>
        <source>Incompatible module</source>
        <translation>Несовместимый модуль</translation>
    </message>
    <message>
        <source>ORANGE - commander, gunner, loader.    RED - engine, fuel, transmission.    GREEN - vulnerable zones.    WHITE - ammo rack.    BLUE - driver.</source>
        <translation>ОРАНЖЕВЫЙ — командир, наводчик, заряжающий.    КРАСНЫЙ — двигатель, топливо, трансмиссия.    ЗЕЛЁНЫЙ — уязвимые зоны.    БЕЛЫЙ — боеукладка.    СИНИЙ — механик-водитель.</translation>
    </message>
    <message>
        <source>No photos</source>
        <translation>Нет фотографий</translation>
    </message>
    <message>
        <source>Comparison board</source>
        <translation>Доска сравнения</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>A shell's penetration varies evenly by up to 25 % either side of its value. A plate is as thick as its armour divided by the cosine of the angle of the hit, and a hit at more than 70° never penetrates. Each figure is the share of shots that get through the hull plate.</source>
        <translation>Бронепробиваемость снаряда равномерно меняется в пределах 25 % в обе стороны от значения. Приведённая толщина листа — его броня, делённая на косинус угла попадания; при угле больше 70° пробития не бывает. Каждая цифра — доля выстрелов, пробивающих лист корпуса.</translation>
    </message>
    <message>
        <source>Add a second entry to see penetration chances.</source>
        <translation>Добавьте вторую машину, чтобы увидеть вероятность пробития.</translation>
    </message>
    <message>
        <source>Waiting for both entries' data.</source>
        <translation>Ожидание данных обеих машин.</translation>
    </message>
    <message>
        <source>Shooter</source>
        <translation>Стреляет</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Снаряд</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Цель</translation>
    </message>
    <message>
        <source>Penetration chance</source>
        <translation>Вероятность пробития</translation>
    </message>
    <message>
        <source>Stock</source>
        <translation>Сток</translation>
    </message>
    <message>
        <source>Vehicle</source>
        <translation>Машина</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Add vehicle</source>
        <translation>Добавить машину</translation>
    </message>
    <message>
        <source>%1, %2 shell (%3 mm), against the hull of %4</source>
        <translation>%1, снаряд %2 (%3 мм), по корпусу %4</translation>
    </message>
    <message>
        <source>Hull plate</source>
        <translation>Лист корпуса</translation>
    </message>
    <message>
        <source>Front</source>
        <translation>Лоб</translation>
    </message>
    <message>
        <source>Sides</source>
        <translation>Борт</translation>
    </message>
    <message>
        <source>Rear</source>
        <translation>Корма</translation>
    </message>
    <message>
        <source>Copy as text</source>
        <translation>Копировать текстом</translation>
    </message>
    <message>
        <source>Copy as CSV</source>
        <translation>Копировать как CSV</translation>
    </message>
    <message>
        <source>Save as picture</source>
        <translation>Сохранить картинкой</translation>
    </message>
    <message>
        <source>Copy link</source>
        <translation>Копировать ссылку</translation>
    </message>
    <message>
        <source>* best value of the row; (+n) change from the stock setup</source>
        <translation>* лучшее значение строки; (+n) отличие от стоковой комплектации</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Раздел</translation>
    </message>
    <message>
        <source>Characteristic</source>
        <translation>Характеристика</translation>
    </message>
    <message>
        <source>change from stock</source>
        <translation>отличие от стока</translation>
    </message>
    <message>
        <source>best</source>
        <translation>лучшее</translation>
    </message>
    <message>
        <source>The picture is saved as %1</source>
        <translation>Картинка сохранена: %1</translation>
    </message>
    <message>
        <source>The board is on the clipboard as text.</source>
        <translation>Доска скопирована в буфер обмена текстом.</translation>
    </message>
    <message>
        <source>The board is on the clipboard as CSV.</source>
        <translation>Доска скопирована в буфер обмена как CSV.</translation>
    </message>
    <message>
        <source>The picture could not be saved.</source>
        <translation>Не удалось сохранить картинку.</translation>
    </message>
    <message>
        <source>The board's link is on the clipboard.</source>
        <translation>Ссылка на доску скопирована в буфер обмена.</translation>
    </message>
    <message>
        <source>The board is empty. Add vehicles from the Hullbook or from a vehicle's profile.</source>
        <translation>Доска пуста. Добавьте машины из Ангара или из профиля машины.</translation>
    </message>
    <message>
        <source>Add a second entry to compare.</source>
        <translation>Добавьте вторую машину для сравнения.</translation>
    </message>
    <message>
        <source>This vehicle is not in the Hullbook.</source>
        <translation>Этой машины нет в Ангаре.</translation>
    </message>
    <message>
        <source>avg_damage_assisted</source>
        <translation>средний урон по разведке</translation>
    </message>
    <message>
        <source>avg_damage_blocked</source>
        <translation>средний заблокированный урон</translation>
    </message>
    <message>
        <source>battle_avg_xp</source>
        <translation>средний опыт за бой</translation>
    </message>
    <message>
        <source>battles</source>
        <translation>бои</translation>
    </message>
    <message>
        <source>capture_points</source>
        <translation>очки захвата</translation>
    </message>
    <message>
        <source>damage_dealt</source>
        <translation>нанесённый урон</translation>
    </message>
    <message>
        <source>damage_received</source>
        <translation>полученный урон</translation>
    </message>
    <message>
        <source>draws</source>
        <translation>ничьи</translation>
    </message>
    <message>
        <source>dropped_capture_points</source>
        <translation>сбитые очки захвата</translation>
    </message>
    <message>
        <source>frags</source>
        <translation>уничтожено</translation>
    </message>
    <message>
        <source>hits</source>
        <translation>попадания</translation>
    </message>
    <message>
        <source>hits_percents</source>
        <translation>процент попаданий</translation>
    </message>
    <message>
        <source>losses</source>
        <translation>поражения</translation>
    </message>
    <message>
        <source>max_damage</source>
        <translation>максимальный урон</translation>
    </message>
    <message>
        <source>max_frags</source>
        <translation>максимум уничтожено</translation>
    </message>
    <message>
        <source>max_xp</source>
        <translation>максимальный опыт</translation>
    </message>
    <message>
        <source>shots</source>
        <translation>выстрелы</translation>
    </message>
    <message>
        <source>spotted</source>
        <translation>обнаружено</translation>
    </message>
    <message>
        <source>survived_battles</source>
        <translation>выжил в боях</translation>
    </message>
    <message>
        <source>wins</source>
        <translation>победы</translation>
    </message>
    <message>
        <source>xp</source>
        <translation>опыт</translation>
    </message>
    <message>
        <source>clan_id</source>
        <translation>клан</translation>
    </message>
    <message>
        <source>created_at</source>
        <translation>создан</translation>
    </message>
    <message>
        <source>global_rating</source>
        <translation>личный рейтинг</translation>
    </message>
    <message>
        <source>logout_at</source>
        <translation>последний выход</translation>
    </message>
    <message>
        <source>trees_cut</source>
        <translation>повалено деревьев</translation>
    </message>
    <message>
        <source>max_series</source>
        <translation>лучшая серия</translation>
    </message>
    <message>
        <source>main</source>
        <translation>основное</translation>
    </message>
    <message>
        <source>all</source>
        <translation>все бои</translation>
    </message>
    <message>
        <source>clan</source>
        <translation>клановые бои</translation>
    </message>
    <message>
        <source>company</source>
        <translation>ротные бои</translation>
    </message>
    <message>
        <source>historical</source>
        <translation>исторические бои</translation>
    </message>
    <message>
        <source>stronghold_skirmish</source>
        <translation>вылазки</translation>
    </message>
    <message>
        <source>team</source>
        <translation>командные бои</translation>
    </message>
    <message>
        <source>tanks</source>
        <translation>танки</translation>
    </message>
    <message>
        <source>achievements</source>
        <translation>достижения</translation>
    </message>
    <message>
        <source>emblems</source>
        <translation>эмблема</translation>
    </message>
    <message>
        <source>is_clan_disbanded</source>
        <translation>состояние</translation>
    </message>
    <message>
        <source>description</source>
        <translation>описание</translation>
    </message>
    <message>
        <source>Creator</source>
        <translation>Создатель</translation>
    </message>
    <message>
        <source>members_count</source>
        <translation>число участников</translation>
    </message>
    <message>
        <source>members</source>
        <translation>участники</translation>
    </message>
    <message>
        <source>%1. Condition: %2</source>
        <translation>%1. Условие: %2</translation>
    </message>
    <message>
        <source>Condition: %1</source>
        <translation>Условие: %1</translation>
    </message>
    <message>
        <source>Forums</source>
        <translation>Форумы</translation>
    </message>
    <message>
        <source>Unread: %1</source>
        <translation>Непрочитанных: %1</translation>
    </message>
    <message>
        <source>Cannot Open This Item</source>
        <translation>Запись не открывается</translation>
    </message>
    <message>
        <source>This item has no web address that can be opened.</source>
        <translation>У этой записи нет веб-адреса, который можно открыть.</translation>
    </message>
    <message>
        <source>Parsing Incomplete</source>
        <translation>Лента прочитана не полностью</translation>
    </message>
    <message>
        <source>There was an error during the parsing of this feed. Not all of the feed items could parsed.</source>
        <translation>При разборе ленты произошла ошибка. Не все записи ленты удалось прочитать.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>No vehicle has more than 5 battles yet, so there is no most efficient tank.</source>
        <translation>Пока ни на одной машине нет больше 5 боёв, поэтому самого эффективного танка нет.</translation>
    </message>
    <message>
        <source>Settings can not be saved</source>
        <translation>Не удаётся сохранить настройки</translation>
    </message>
    <message>
        <source>The settings file %@ can not be written. Your choices are kept only until you quit.</source>
        <translation>Файл настроек %@ недоступен для записи. Ваш выбор сохранится только до выхода из программы.</translation>
    </message>
    <message>
        <source>Failed: %@</source>
        <translation>Ошибка: %@</translation>
    </message>
    <message>
        <source>This program has no store page.</source>
        <translation>У этой программы нет страницы в магазине.</translation>
    </message>
    <message>
        <source>Leader</source>
        <translation>Командир</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>%1 (%2 mm)</source>
        <translation>%1 (%2 мм)</translation>
    </message>
    <message>
        <source>%1 % wins</source>
        <translation>%1 % побед</translation>
    </message>
    <message>
        <source>%1 XP</source>
        <translation>%1 опыта</translation>
    </message>
    <message numerus="yes">
        <source>%n battles</source>
        <translation>
            <numerusform>%n бой</numerusform>
            <numerusform>%n боя</numerusform>
            <numerusform>%n боёв</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 damage</source>
        <translation>%1 урона</translation>
    </message>
    <message numerus="yes">
        <source>%n snapshots since %1</source>
        <translation>
            <numerusform>%n снимок с %1</numerusform>
            <numerusform>%n снимка с %1</numerusform>
            <numerusform>%n снимков с %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Average damage</source>
        <translation>Средний урон</translation>
    </message>
    <message>
        <source>Average experience</source>
        <translation>Средний опыт</translation>
    </message>
    <message>
        <source>Battles</source>
        <translation>Бои</translation>
    </message>
    <message>
        <source>Best vehicles by win rate (more than 5 battles)</source>
        <translation>Лучшие машины по проценту побед (больше 5 боёв)</translation>
    </message>
    <message>
        <source>CLASS</source>
        <translation>КЛАСС</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>First visit: the history starts now</source>
        <translation>Первое посещение: история начинается сейчас</translation>
    </message>
    <message>
        <source>History is unavailable right now</source>
        <translation>История сейчас недоступна</translation>
    </message>
    <message>
        <source>Favourites are unavailable right now</source>
        <translation>Избранное сейчас недоступно</translation>
    </message>
    <message>
        <source>History and favourites</source>
        <translation>История и избранное</translation>
    </message>
    <message>
        <source>The saved history and favourites were damaged and could not be read. The damaged file was kept aside and a new one started.</source>
        <translation>Сохранённые история и избранное повреждены и не могут быть прочитаны. Повреждённый файл отложен в сторону, начат новый.</translation>
    </message>
    <message>
        <source>The saved history and favourites were written by a newer version of the program (database version %1). They are left as they are, and history and favourites are off.</source>
        <translation>Сохранённые история и избранное записаны более новой версией программы (версия базы данных %1). Они оставлены как есть, история и избранное отключены.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>NATION</source>
        <translation>НАЦИЯ</translation>
    </message>
    <message>
        <source>No battles since %1</source>
        <translation>Нет боёв с %1</translation>
    </message>
    <message>
        <source>No snapshots yet</source>
        <translation>Снимков пока нет</translation>
    </message>
    <message>
        <source>Nothing starred yet. Tap the star on a player, clan or vehicle.</source>
        <translation>В избранном пока пусто. Нажмите на звезду у игрока, клана или машины.</translation>
    </message>
    <message>
        <source>Offline: data of %1</source>
        <translation>Нет сети: данные от %1</translation>
    </message>
    <message>
        <source>No players found</source>
        <translation>Игроки не найдены</translation>
    </message>
    <message>
        <source>The refresh failed</source>
        <translation>Обновить не удалось</translation>
    </message>
    <message>
        <source>Since %1</source>
        <translation>С %1</translation>
    </message>
    <message>
        <source>Since %1: %2</source>
        <translation>С %1: %2</translation>
    </message>
    <message>
        <source>Since last time: this is the first visit</source>
        <translation>С прошлого раза: это первое посещение</translation>
    </message>
    <message>
        <source>TIER</source>
        <translation>УРОВЕНЬ</translation>
    </message>
    <message>
        <source>The counters went down since %1</source>
        <translation>Счётчики уменьшились с %1</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>Машины</translation>
    </message>
    <message>
        <source>Win rate</source>
        <translation>Процент побед</translation>
    </message>
    <message>
        <source>counters went down</source>
        <translation>счётчики уменьшились</translation>
    </message>
    <message>
        <source>Avg damage</source>
        <translation>Ср. урон</translation>
    </message>
    <message>
        <source>Avg XP</source>
        <translation>Ср. опыт</translation>
    </message>
    <message>
        <source>Survival</source>
        <translation>Выживаемость</translation>
    </message>
    <message>
        <source>The vehicle list could not be loaded.</source>
        <translation>Не удалось загрузить список техники.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Go to the search field</source>
        <translation>Перейти к строке поиска</translation>
    </message>
    <message>
        <source>Refresh the screen</source>
        <translation>Обновить экран</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Стрелки</translation>
    </message>
    <message>
        <source>Move through the grid or the list</source>
        <translation>Перемещение по сетке или списку</translation>
    </message>
    <message>
        <source>Open the chosen entry</source>
        <translation>Открыть выбранное</translation>
    </message>
    <message>
        <source>Next or previous control</source>
        <translation>Следующий или предыдущий элемент</translation>
    </message>
    <message>
        <source>Choose a tab</source>
        <translation>Выбрать вкладку</translation>
    </message>
    <message>
        <source>Show the keyboard shortcuts</source>
        <translation>Показать сочетания клавиш</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Вкладки</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>В избранное</translation>
    </message>
    <message>
        <source>Scroll</source>
        <translation>Прокрутка</translation>
    </message>
    <message>
        <source>Weak spots</source>
        <translation>Уязвимые места</translation>
    </message>
    <message>
        <source>Previous photo</source>
        <translation>Предыдущее фото</translation>
    </message>
    <message>
        <source>Next photo</source>
        <translation>Следующее фото</translation>
    </message>
    <message>
        <source>All photos</source>
        <translation>Все фото</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Копировать адрес</translation>
    </message>
    <message>
        <source>Link in browser</source>
        <translation>Ссылку в браузере</translation>
    </message>
    <message>
        <source>Open in the system browser</source>
        <translation>Открыть в системном браузере</translation>
    </message>
    <message>
        <source>This address is not opened in the app: %1</source>
        <translation>Этот адрес не открывается в приложении: %1</translation>
    </message>
    <message>
        <source>No program on this system opens %1</source>
        <translation>В системе нет программы, которая открывает %1</translation>
    </message>
    <message>
        <source>Shared board</source>
        <translation>Общая доска</translation>
    </message>
    <message>
        <source>Replace your board?</source>
        <translation>Заменить вашу доску?</translation>
    </message>
    <message>
        <source>Your own board is replaced by this one.</source>
        <translation>Ваша доска будет заменена этой.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>A shared board. Your own board is kept.</source>
        <translation>Общая доска. Ваша доска сохранена.</translation>
    </message>
    <message>
        <source>Keep as my board</source>
        <translation>Сделать моей доской</translation>
    </message>
    <message>
        <source>tip</source>
        <translation>Советы</translation>
    </message>
    <message>
        <source>guide</source>
        <translation>Руководства</translation>
    </message>
    <message>
        <source>video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>patch</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>action</source>
        <translation>Акции</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Сообщество</translation>
    </message>
    <message>
        <source>battle</source>
        <translation>Боевые</translation>
    </message>
    <message>
        <source>epic</source>
        <translation>Эпические</translation>
    </message>
    <message>
        <source>special</source>
        <translation>Особые</translation>
    </message>
    <message>
        <source>class</source>
        <translation>Классность</translation>
    </message>
    <message>
        <source>memorial</source>
        <translation>Памятные</translation>
    </message>
    <message>
        <source>group</source>
        <translation>Групповые</translation>
    </message>
    <message>
        <source>[No Title]</source>
        <translation>[Без заголовка]</translation>
    </message>
    <message>
        <source>[No Summary]</source>
        <translation>[Без описания]</translation>
    </message>
    <message>
        <source>No notes</source>
        <translation>Нет заметок</translation>
    </message>
    <message>
        <source>Move left</source>
        <translation>Сдвинуть влево</translation>
    </message>
    <message>
        <source>Move right</source>
        <translation>Сдвинуть вправо</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Скопировано</translation>
    </message>
</context>
</TS>
