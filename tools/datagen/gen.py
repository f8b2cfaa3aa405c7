#!/usr/bin/env python3
"""Writes the game's configuration tables under Resources/Datas/Csv/.

The tables are generated so that their regular parts (art stages, equipment across the nine
grades, experience rows, enemy attributes by level) follow one set of formulas. Run it from the
repository root after changing the content below, then run `datacheck Resources`.
Cells never contain an ASCII comma; texts use the full-width "，".
"""
import json
import math
import os
import random

# JH_GEN_OUT writes the tables elsewhere (a trial folder the game reads through JH_RESOURCES)
OUT = os.environ.get("JH_GEN_OUT") or os.path.join(os.path.dirname(__file__), "..", "..", "Resources", "Datas", "Csv")
RNG = random.Random(20261231)  # fixed, so the output is reproducible


# The tables' columns, sub-cell layouts and enumerations, as `datacheck --schema` describes them.
with open(os.path.join(os.path.dirname(__file__), "schema.json"), encoding="utf-8") as _f:
    SCHEMA = json.load(_f)
ENUM = SCHEMA["enumerations"]


def members(enumeration, *names):
    """The stored numbers of the named members of an enumeration, in the order given."""
    return tuple(ENUM[enumeration][n] for n in names)


def check_cell(layout, text, row, kinds):
    """Fails when a generated cell does not fit its layout; `kinds` holds the row's selector cells."""
    kind = layout["kind"]
    where = (layout["name"], text, row[:2])
    if kind == "bykind":
        member = {v: k for k, v in ENUM[layout["selector"]].items()}[int(kinds[layout["selector"]])]
        check_cell(next(l for l in layout["layouts"] if l["name"] == member), text, row, kinds)
    elif kind == "int":
        value = int(text)
        assert layout.get("min", value) <= value <= layout.get("max", value), where
    elif kind == "enum":
        assert int(text) in ENUM[layout["enumeration"]].values(), where
    elif kind == "list":
        for piece in (text.split(layout["separator"]) if text else []):
            if piece:  # an empty piece is an empty entry (a free cell of a grid, a level without bonus)
                check_cell(layout["element"], piece, row, kinds)
    elif kind == "fields" and text:  # an empty cell is an absent record (no equipment in that slot)
        pieces = text.split(layout["separator"])
        assert len(pieces) == len(layout["fields"]), where
        for field, piece in zip(layout["fields"], pieces):
            check_cell(field, piece, row, kinds)


def write(name, rows):
    columns = SCHEMA["tables"][name]
    path = os.path.join(OUT, name + ".csv")
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(",".join(c["name"] for c in columns) + "\n")
        for row in rows:
            cells = [str(c) for c in row]
            assert len(cells) == len(columns), (name, row)
            kinds = {c["name"]: cell for c, cell in zip(columns, cells)}
            for column, c in zip(columns, cells):
                assert "," not in c and "\n" not in c, (name, row)
                check_cell(column, c, cells, kinds)
            f.write(",".join(cells) + "\n")


# ---------------------------------------------------------------------------------------------
# Enumerations (stored integers)
# ---------------------------------------------------------------------------------------------
ITEM_EQUIP, ITEM_PILL, ITEM_PROP, ITEM_GEM, ITEM_MIJI, ITEM_CANYE, ITEM_PEIFANG = members(
    "ItemType", "装备", "丹药", "道具", "宝石", "秘籍", "残页", "配方")
(EQ_WUQI, EQ_FANGJU, EQ_HUJIAN, EQ_YAODAI, EQ_XIEZI, EQ_YUPEI, EQ_XIANGLIAN, EQ_JIEZI) = members(
    "EquipType", "武器", "防具", "护肩", "腰带", "鞋子", "玉佩", "项链", "戒子")
WQ_NONE, WQ_QUAN, WQ_JIAN, WQ_DAO, WQ_GUN, WQ_ANQI, WQ_QIMEN = members(
    "WuqiType", "无", "拳", "剑", "刀", "棍", "暗器", "奇门")
WX_QUAN, WX_JIAN, WX_DAO, WX_GUN, WX_QIMEN, WX_ANQI, WX_YI, WX_DU, WX_XINFA = members(
    "WuxueType", "拳掌", "剑术", "刀法", "棍法", "奇门", "暗器", "医术", "毒术", "心法")
CAT_ZHAOSHI, CAT_ZHILIAO, CAT_JINGHUA, CAT_XINFA = members("WuxueCategory", "招式", "治疗", "净化", "心法")
R_DAN, R_HANG, R_LIE, R_SHIZI, R_QUANBU = members("RangeType", "单点", "行", "列", "十字", "全部")
PRICE_YINLIANG, PRICE_YUANBAO, PRICE_SHENGWANG, PRICE_ITEM = members("PriceType", "银两", "元宝", "声望", "物品")
AREA_QUYU, AREA_FUBEN, AREA_DIANPU, AREA_TIAOZHAN, AREA_GONGFANG = members(
    "AreaType", "区域", "副本", "店铺", "挑战", "工坊")
PASSIVE = ENUM["PassiveType"]

BUFFS = sorted(ENUM["BuffType"].values())
BUFF_NAMES = {value: name for name, value in ENUM["BuffType"].items()}

GRADE_WORD = ["粗", "精", "良", "上", "珍", "玄", "灵", "圣", "神"]

# ---------------------------------------------------------------------------------------------
# Fixed props: stones, tickets, fruits, keys, awakening tokens
# ---------------------------------------------------------------------------------------------
items = []  # (id, name, desc, level, type, networked, sellprice, param)


def add_item(iid, name, desc, level, itype, sell, param):
    assert all(i[0] != iid for i in items), iid
    items.append((iid, name, desc, level, itype, 0, sell, param))


props = [
    (20001, "一品强化石", "强化装备所需的矿石，可将装备强化至三级。", 0, 20),
    (20002, "二品强化石", "蕴含灵气的矿石，可将装备从三级强化至六级。", 2, 60),
    (20003, "三品强化石", "千锤百炼的玄矿，可将装备从六级强化至九级。", 4, 150),
    (20004, "四品强化石", "天外落石所化，可将装备从九级强化至十一级。", 6, 400),
    (20005, "五品强化石", "传说中的星辰之精，可将装备强化至十二级。", 8, 1000),
    (20006, "凡铁钻", "为装备开凿镶嵌孔的钻头，适用于一至三品装备。", 1, 50),
    (20007, "精钢钻", "为装备开凿镶嵌孔的钻头，适用于四至六品装备。", 3, 150),
    (20008, "玄铁钻", "为装备开凿镶嵌孔的钻头，适用于七至八品装备。", 5, 400),
    (20009, "金刚钻", "无坚不摧的宝钻，可为九品神兵开孔。", 8, 1000),
    (20013, "鉴定符", "鉴定一至三品装备的隐藏属性。", 1, 40),
    (20014, "鉴宝符", "鉴定四至六品装备的隐藏属性。", 3, 120),
    (20015, "天机符", "鉴定七品以上装备的隐藏属性。", 6, 400),
    (20017, "铜挑战令", "挑战四十级以下的擂台所需的令牌。", 1, 30),
    (20018, "银挑战令", "挑战四十一至八十级擂台所需的令牌。", 4, 100),
    (20019, "金挑战令", "挑战八十级以上擂台所需的令牌。", 7, 300),
    (20020, "青灵果", "服之可开启灵智，提升弟子悟性（四级以下）。", 2, 100),
    (20021, "紫灵果", "服之可开启灵智，提升弟子悟性（五至七级）。", 4, 300),
    (20022, "金灵果", "服之可开启灵智，提升弟子悟性（八至十级）。", 6, 800),
    (20023, "玄灵果", "服之可开启灵智，提升弟子悟性（十级以上）。", 8, 2000),
    (20030, "竹林令", "进入幽篁秘径的信物。", 1, 20),
    (20031, "寒潭钥", "开启寒潭水府石门的钥匙。", 4, 80),
    (20032, "焚天印", "踏入焚天古殿须持此印。", 7, 300),
    (20040, "觉醒丹", "门派觉醒天赋所需的灵丹（初阶）。", 2, 200),
    (20041, "醒神丹", "门派觉醒天赋所需的灵丹（中阶）。", 4, 500),
    (20042, "通玄丹", "门派觉醒天赋所需的灵丹（高阶）。", 6, 1500),
    (20043, "悟道丹", "门派觉醒天赋所需的灵丹（至高）。", 8, 4000),
    (20050, "兽皮", "山中野兽的皮毛，可卖给商人。", 0, 15),
    (20051, "精铁锭", "打造兵器的常用材料。", 1, 30),
    (20052, "灵木", "百年古木之心，制药炼器皆可用。", 2, 60),
    (20053, "寒玉髓", "寒潭深处的玉髓，珍贵的炼器材料。", 4, 200),
    (20054, "龙血藤", "传说沾染龙血的古藤，炼丹圣品。", 6, 600),
    (20055, "陨星砂", "天外陨石研成的细砂，神兵之材。", 8, 1500),
]
for iid, name, desc, lv, sell in props:
    add_item(iid, name, desc, lv, ITEM_PROP, sell, "0")

# ---------------------------------------------------------------------------------------------
# Pills: every effect type; 10047 is the daily reward's revival pill that also restores HP
# ---------------------------------------------------------------------------------------------
PILLS = [
    (10001, "金创药", "恢复单体生命值一百点。", 0, R_DAN, [(0, 100)]),
    (10002, "止血散", "恢复单体生命值三百点。", 1, R_DAN, [(0, 300)]),
    (10003, "续命丹", "恢复单体生命值一千点。", 3, R_DAN, [(0, 1000)]),
    (10004, "回春丹", "恢复单体百分之三十的生命值。", 4, R_DAN, [(2, 30)]),
    (10005, "大还丹", "恢复单体百分之六十的生命值。", 6, R_DAN, [(2, 60)]),
    (10006, "清心丸", "恢复单体内力值一百点。", 0, R_DAN, [(1, 100)]),
    (10007, "养气丹", "恢复单体内力值四百点。", 2, R_DAN, [(1, 400)]),
    (10008, "凝神丹", "恢复单体百分之四十的内力值。", 5, R_DAN, [(3, 40)]),
    (10009, "行军散", "恢复一排同伴各两百点生命值。", 2, R_HANG, [(0, 200)]),
    (10010, "百草露", "恢复一列同伴百分之二十的生命值。", 4, R_LIE, [(2, 20)]),
    (10011, "玉露琼浆", "恢复全体同伴百分之二十五的生命与内力。", 7, R_QUANBU, [(2, 25), (3, 25)]),
    (10012, "还魂散", "使倒下的同伴重新站起。", 3, R_DAN, [(4, 1)]),
    (10013, "壮筋丸", "解除虚弱状态。", 0, R_DAN, [(100, 0)]),
    (10014, "铁衣散", "解除破甲状态。", 0, R_DAN, [(101, 0)]),
    (10015, "理气丹", "解除内伤状态。", 1, R_DAN, [(102, 0)]),
    (10016, "固元丹", "解除破气状态。", 1, R_DAN, [(103, 0)]),
    (10017, "轻灵散", "解除迟缓状态。", 1, R_DAN, [(104, 0)]),
    (10018, "明目丹", "解除致盲状态。", 1, R_DAN, [(105, 0)]),
    (10019, "接骨膏", "解除错骨状态。", 1, R_DAN, [(106, 0)]),
    (10020, "解毒丹", "解除中毒状态并恢复五十点生命值。", 0, R_DAN, [(107, 0), (0, 50)]),
    (10021, "聚元丹", "解除散功状态。", 2, R_DAN, [(108, 0)]),
    (10022, "醒神散", "解除晕眩状态。", 2, R_DAN, [(109, 0)]),
    (10023, "通脉丹", "解除封穴状态。", 2, R_DAN, [(110, 0)]),
    (10024, "生肌膏", "解除重伤状态。", 2, R_DAN, [(111, 0)]),
    (10025, "顺气丸", "解除滞气状态。", 2, R_DAN, [(112, 0)]),
    (10026, "清灵丹", "解除迷惑状态。", 2, R_DAN, [(113, 0)]),
    (10027, "万灵丹", "解除单体的所有异常状态。", 5, R_DAN, [(114, 0)]),
    (10028, "辟邪散", "解除全体同伴的所有异常状态。", 7, R_QUANBU, [(114, 0)]),
    (10029, "十全大补丸", "恢复全体同伴三千点生命值。", 8, R_QUANBU, [(0, 3000)]),
    (10047, "九转还魂丹", "使倒下的同伴站起，并恢复其百分之五十的生命值。", 6, R_DAN, [(4, 1), (2, 50)]),
]
for iid, name, desc, lv, rng, effects in PILLS:
    eff = "@".join("%d$%d" % e for e in effects)
    add_item(iid, name, desc, lv, ITEM_PILL, 0, "%d#%s" % (rng, eff))

# ---------------------------------------------------------------------------------------------
# Gems: one per gem passive at three grades
# ---------------------------------------------------------------------------------------------
GEM_PASSIVES = [  # (passive, name, base min, base max)
    (0, "赤血石", 30, 60), (2, "碧海石", 25, 50), (4, "烈阳石", 6, 12), (6, "玄冥石", 6, 12),
    (8, "玄武石", 4, 8), (10, "青鸾石", 4, 8), (12, "鹰眼石", 5, 10), (14, "破军石", 3, 6),
    (15, "守心石", 3, 6), (16, "避毒石", 5, 10), (17, "流云石", 5, 10), (19, "疾风石", 3, 6),
]
GEM_TIERS = [(1, "", 1), (4, "上品", 3), (7, "极品", 7)]  # (level, prefix, multiplier)
gem_ids = {}
gid = 40001
for p, name, lo, hi in GEM_PASSIVES:
    for t, (lv, prefix, mul) in enumerate(GEM_TIERS):
        add_item(gid, prefix + name, "镶嵌于装备的宝石孔中，增加属性。", lv, ITEM_GEM, 0,
                 "%d#%d#%d" % (p, lo * mul, hi * mul))
        gem_ids[(p, t)] = gid
        gid += 1

# ---------------------------------------------------------------------------------------------
# Martial arts (the "Wuxue" table) and their manuals
# ---------------------------------------------------------------------------------------------
arts = []  # dicts


def art(aid, name, grade, wtype, cat, **kw):
    d = dict(id=aid, name=name, grade=grade, wtype=wtype, cat=cat)
    d.update(kw)
    arts.append(d)


# Attack schools: (base id, type, [(name, grade, range, effects, passives, outer share)])
ATTACK = [
    (1001, WX_QUAN, [("长拳", 0, R_DAN, [], [], 0.8), ("铁砂掌", 1, R_DAN, [(101, 30, 10, 2, 0)], [], 0.9),
                     ("罗汉伏虎拳", 3, R_HANG, [(0, 40, 15, 2, 1)], [], 0.85),
                     ("开碑裂石手", 5, R_SHIZI, [(109, 15, 0, 1, 0)], [(101, 20)], 0.9),
                     ("太虚归元掌", 7, R_QUANBU, [(100, 30, 25, 2, 0)], [(1, 1)], 0.7)]),
    (1101, WX_JIAN, [("青锋剑法", 0, R_DAN, [], [], 0.8), ("流云剑", 2, R_LIE, [(4, 30, 10, 2, 1)], [], 0.8),
                     ("寒梅十三式", 3, R_DAN, [(105, 35, 15, 2, 0)], [(0, 100)], 0.85),
                     ("归一剑诀", 6, R_HANG, [(5, 40, 20, 2, 1)], [(104, 15)], 0.75),
                     ("天河倒悬剑", 8, R_QUANBU, [(106, 30, 30, 2, 0)], [(0, 100), (201, 20)], 0.8)]),
    (1201, WX_DAO, [("柴刀十八路", 0, R_DAN, [], [], 0.9), ("破风刀", 1, R_HANG, [(100, 25, 8, 2, 0)], [], 0.9),
                    ("霸王卸甲刀", 4, R_DAN, [(101, 40, 25, 2, 0)], [(200, 15)], 0.95),
                    ("血煞狂刀", 6, R_SHIZI, [(111, 35, 30, 2, 0)], [(202, 30)], 0.9),
                    ("斩岳开天刀", 8, R_LIE, [(0, 50, 40, 3, 1)], [(1, 1), (101, 25)], 0.95)]),
    (1301, WX_GUN, [("齐眉棍法", 0, R_DAN, [], [], 0.85), ("横扫千军", 2, R_HANG, [(104, 30, 10, 2, 0)], [], 0.85),
                    ("伏魔棍", 3, R_LIE, [(1, 40, 15, 2, 1)], [(102, 15)], 0.8),
                    ("定海神针", 5, R_DAN, [(109, 20, 0, 1, 0)], [(0, 100)], 0.9),
                    ("天罡镇岳棍", 7, R_QUANBU, [(103, 30, 25, 2, 0)], [(1, 1)], 0.8)]),
    (1401, WX_QIMEN, [("判官笔法", 1, R_DAN, [(110, 25, 0, 1, 0)], [], 0.5),
                      ("琴音摄魂", 3, R_HANG, [(113, 20, 0, 1, 0)], [(105, 15)], 0.4),
                      ("五行八卦阵", 5, R_SHIZI, [(3, 40, 20, 2, 1)], [(104, 20)], 0.45),
                      ("七弦断魂曲", 7, R_QUANBU, [(112, 35, 30, 2, 0)], [(103, 20)], 0.4),
                      ("九宫玄机扇", 8, R_LIE, [(2, 50, 35, 3, 1), (102, 35, 30, 2, 0)], [(0, 100), (106, 20)], 0.5)]),
    (1501, WX_ANQI, [("飞蝗石", 0, R_DAN, [], [(0, 100)], 0.8),
                     ("梅花镖", 2, R_LIE, [(6, 30, 10, 2, 1)], [], 0.8),
                     ("袖里乾坤", 4, R_HANG, [(105, 35, 20, 2, 0)], [(0, 100)], 0.75),
                     ("暴雨梨花针", 6, R_QUANBU, [(107, 40, 30, 3, 0)], [], 0.7),
                     ("追魂夺命刺", 8, R_DAN, [(108, 40, 40, 2, 0)], [(0, 100), (1, 1)], 0.85)]),
]
for base, wtype, lst in ATTACK:
    for k, (name, g, rng, eff, pas, share) in enumerate(lst):
        art(base + k, name, g, wtype, CAT_ZHAOSHI, range=rng, effects=eff, passives=pas, share=share, poison=0)

# Poison arts: damage comes mostly from poison
POISON = [("腐骨毒掌", 1, R_DAN, [(107, 60, 15, 3, 0)]), ("五毒散", 3, R_HANG, [(107, 50, 25, 3, 0), (100, 30, 10, 2, 0)]),
          ("千蛛万毒手", 5, R_SHIZI, [(107, 60, 40, 3, 0), (108, 30, 20, 2, 0)]),
          ("化血神功", 7, R_QUANBU, [(107, 70, 60, 3, 0), (111, 40, 30, 2, 0)])]
for k, (name, g, rng, eff) in enumerate(POISON):
    art(1701 + k, name, g, WX_DU, CAT_ZHAOSHI, range=rng, effects=eff, passives=[], share=0.5, poison=1)

# Healing arts (one percentage heal, one revival)
HEAL = [("青囊妙手", 0, R_DAN, [], False, False, 2), ("回春术", 2, R_HANG, [(7, 50, 20, 3, 1)], False, False, 3),
        ("妙手回天", 5, R_QUANBU, [(8, 40, 20, 3, 1)], True, False, 4),
        ("起死回生术", 6, R_DAN, [], True, True, 6)]
for k, (name, g, rng, eff, pre, reborn, cd) in enumerate(HEAL):
    art(1601 + k, name, g, WX_YI, CAT_ZHILIAO, range=rng, effects=eff, pre=pre, reborn=reborn, cd=cd)

PURIFY = [("清心诀", 2, R_DAN, 3, [100, 101, 102, 103, 104, 105, 106]),
          ("净世莲华", 6, R_QUANBU, 5, [107, 108, 109, 110, 111, 112, 113])]
for k, (name, g, rng, cd, types) in enumerate(PURIFY):
    art(1611 + k, name, g, WX_YI, CAT_JINGHUA, range=rng, cd=cd, types=types)

# Inner arts: passives per level (empty levels allowed)
XINFA = [
    ("吐纳法", 0, [(2, 20), (0, 30)]),
    ("混元功", 1, [(0, 60), (8, 6)]),
    ("紫霞神功", 3, [(6, 12), (3, 3)]),
    ("易筋经", 5, [(1, 3), (9, 3), (416, 2)]),
    ("九阳真经", 7, [(0, 200), (302, 1), (229, 2)]),
    ("北冥神功", 7, [(2, 150), (422, 2), (6, 20)]),
    ("凌波心经", 4, [(17, 10), (19, 5), (414, 2)]),
    ("太玄经", 8, [(5, 3), (7, 3), (420, 2), (418, 3)]),
]
for k, (name, g, pas) in enumerate(XINFA):
    art(1801 + k, name, g, WX_XINFA, CAT_XINFA, passives=pas)


def manual_id(aid):
    return 50000 + aid


def art_exp(grade, k):
    """Experience to raise an art of this grade from level k+1 to k+2."""
    return int(round((40 + 60 * grade) * (1 + k) ** 1.5))


wuxue_rows = []
for a in arts:
    g = a["grade"]
    levelup = "#".join("%d@%d" % (art_exp(g, k), manual_id(a["id"])) for k in range(9))
    if a["cat"] == CAT_ZHAOSHI:
        power = 12 + 22 * g  # damage at level 1
        stages = []
        for lv in range(1, 11):
            p = power * (1 + 0.22 * (lv - 1))
            wg = int(p * a["share"])
            ng = int(p * (1 - a["share"]))
            du = int(p * 0.6) if a["poison"] else 0
            if a["poison"]:
                wg, ng = int(wg * 0.5), int(ng * 0.5)
            cost = 4 + 4 * g + lv * (1 + g)
            stages.append("%d$%d$%d$%d$%d" % (wg, ng, du, cost, a["range"]))
        eff = "@".join("%d$%d$%d$%d$%d" % e for e in a["effects"])
        pas = "@".join("%d$%d" % p for p in a["passives"])
        param = "@".join(stages) + "#" + eff + "#" + pas
    elif a["cat"] == CAT_ZHILIAO:
        stages = []
        for lv in range(1, 11):
            if a["pre"]:
                val = (8 + 2 * g + 2 * lv) if not a["reborn"] else (20 + 5 * lv)
            else:
                val = int((30 + 40 * g) * (1 + 0.25 * (lv - 1)))
            cost = 8 + 5 * g + lv * (1 + g)
            stages.append("%d$%d$%d" % (val, cost, a["range"]))
        eff = "@".join("%d$%d$%d$%d$%d" % e for e in a["effects"])
        param = "@".join(stages) + "#" + eff + "#%d#%d#%d" % (int(a["pre"]), int(a["reborn"]), a["cd"])
    elif a["cat"] == CAT_JINGHUA:
        stages = ["%d$%d" % (10 + 5 * g + lv * 2, a["range"]) for lv in range(1, 11)]
        param = "@".join(stages) + "#%d#" % a["cd"] + "@".join(str(t) for t in a["types"])
    else:
        fields = []
        for lv in range(1, 11):
            # odd levels grant the first passive, even levels the others in turn; level 1 may be empty
            if lv == 1 and g >= 5:
                fields.append("")
                continue
            t, v = a["passives"][(lv - 1) % len(a["passives"])]
            scale = 1 + g * 0.5
            fields.append("%d$%d" % (t, max(1, int(v * scale if t < 100 else v))))
        param = "#".join(fields)
    wuxue_rows.append((a["id"], a["name"], g, a["wtype"], a["cat"], levelup, param))

SCHOOL_NAME = {WX_QUAN: "拳掌", WX_JIAN: "剑术", WX_DAO: "刀法", WX_GUN: "棍法", WX_QIMEN: "奇门",
               WX_ANQI: "暗器", WX_YI: "医术", WX_DU: "毒术", WX_XINFA: "心法"}
for a in arts:
    add_item(manual_id(a["id"]), "《%s》" % a["name"], "记载%s武学「%s」的秘籍，研读后可习得或精进此武学。" %
             (SCHOOL_NAME[a["wtype"]], a["name"]), a["grade"], ITEM_MIJI, 0, str(a["id"]))

# ---------------------------------------------------------------------------------------------
# Remnant pages: every 总纲 kind and every 精要 kind
# ---------------------------------------------------------------------------------------------
CANYE = [  # (id, name, level, canyeType, attrType, value)
    (60001, "拳法总纲残页", 2, 0, 0, R_DAN), (60002, "剑术总纲残页", 2, 1, 0, R_HANG),
    (60003, "刀法总纲残页", 2, 2, 0, R_LIE), (60004, "棍术总纲残页", 2, 3, 0, R_SHIZI),
    (60005, "暗器总纲残页", 2, 4, 0, R_DAN), (60006, "奇门总纲残页", 2, 5, 0, R_QUANBU),
    (60007, "治疗总纲残页", 3, 6, 0, R_DAN), (60008, "净化总纲残页", 3, 7, 0, R_HANG),
    (60009, "毒术总纲残页", 3, 8, 0, R_DAN), (60010, "心法总纲残页", 3, 9, 0, 0),
    (60011, "武学精要·破甲", 4, 10, 2, 101), (60012, "武学精要·必中", 4, 10, 4, 0),
    (60013, "武学精要·不破", 5, 10, 4, 1), (60014, "武学精要·中毒", 4, 10, 2, 107),
    (60015, "治疗精要·自愈", 4, 11, 2, 7), (60016, "治疗精要·回生", 6, 11, 5, 1),
    (60017, "净化精要·广域", 4, 12, 1, R_QUANBU), (60018, "心法精要·气血", 4, 13, 3, 0),
    (60019, "心法精要·连击", 6, 13, 3, 414), (60020, "武学精要·迅疾", 4, 10, 2, 4),
]
for iid, name, lv, ct, at, val in CANYE:
    add_item(iid, name, "前人遗落的武学残页，集齐后可在门派中参悟自创武学。", lv, ITEM_CANYE, 0,
             "%d#%d#%d" % (ct, at, val))

# ---------------------------------------------------------------------------------------------
# Equipment: every EquipType and weapon kind across the nine grades
# ---------------------------------------------------------------------------------------------
WEAPONS = [  # (weapon kind, base noun, fixed passive types)
    (WQ_QUAN, "拳套", members("PassiveType", "增加外攻攻击", "增加命中")),
    (WQ_JIAN, "剑", members("PassiveType", "增加外攻攻击", "增加暴击")),
    (WQ_DAO, "刀", members("PassiveType", "增加外攻攻击", "增加外攻防御百分比")),
    (WQ_GUN, "棍", members("PassiveType", "增加外攻攻击", "增加外攻防御")),
    (WQ_ANQI, "飞镖", members("PassiveType", "增加外攻攻击", "增加命中")),
    (WQ_QIMEN, "折扇", members("PassiveType", "增加内攻攻击", "增加命中")),
]
ARMOUR = [  # (equip type, noun, fixed passive types)
    (EQ_FANGJU, "甲", members("PassiveType", "增加生命值", "增加外攻防御")),
    (EQ_HUJIAN, "护肩", members("PassiveType", "增加内攻防御", "增加生命值")),
    (EQ_YAODAI, "腰带", members("PassiveType", "增加内力值", "增加外攻防御")),
    (EQ_XIEZI, "靴", members("PassiveType", "增加闪避", "增加行动力")),
    (EQ_YUPEI, "玉佩", members("PassiveType", "增加命中", "增加内攻防御")),
    (EQ_XIANGLIAN, "项链", members("PassiveType", "增加暴击", "增加内力值")),
    (EQ_JIEZI, "戒指", members("PassiveType", "增加内攻攻击", "增加暴击防御")),
]
WEAPON_NAMES = {
    WQ_QUAN: ["铁指虎", "精钢拳套", "虎爪手", "玄铁拳刃", "金蛟拳套", "玄冥鬼手", "灵犀指环", "圣火拳套", "太初神拳"],
    WQ_JIAN: ["铁剑", "青钢剑", "松纹古剑", "寒霜剑", "秋水长剑", "玄冰剑", "紫电青霜", "圣灵剑", "青冥神剑"],
    WQ_DAO: ["柴刀", "朴刀", "雁翎刀", "鬼头大刀", "金背砍山刀", "玄铁重刀", "血饮狂刀", "圣焰刀", "开天神刀"],
    WQ_GUN: ["木棍", "齐眉棍", "熟铜棍", "镔铁棍", "蟠龙棍", "玄铁棍", "灵木杖", "圣者之杖", "定海神棍"],
    WQ_ANQI: ["飞蝗石", "柳叶飞刀", "袖箭", "梅花镖", "透骨钉", "玄冰针", "灵蛇镖", "圣火令", "夺魄神针"],
    WQ_QIMEN: ["竹扇", "判官笔", "铁琵琶", "纸伞", "玉箫", "玄机扇", "灵犀琴", "圣音笛", "九霄神扇"],
}
ARMOUR_NAMES = {
    EQ_FANGJU: ["布衣", "皮甲", "锁子甲", "软猬甲", "金丝甲", "玄武甲", "灵蚕宝衣", "圣光战甲", "天蚕神衣"],
    EQ_HUJIAN: ["布肩", "皮护肩", "铁护肩", "虎纹护肩", "金狮护肩", "玄铁护肩", "灵羽护肩", "圣龙护肩", "天罡护肩"],
    EQ_YAODAI: ["麻绳", "皮腰带", "铜扣带", "蛇皮带", "金丝带", "玄蛟带", "灵犀带", "圣龙腰带", "天蚕束带"],
    EQ_XIEZI: ["草鞋", "布靴", "皮靴", "快靴", "追风靴", "玄云靴", "灵踪靴", "圣行靴", "踏云神靴"],
    EQ_YUPEI: ["石佩", "青玉佩", "白玉佩", "碧玉佩", "血玉佩", "玄玉佩", "灵玉佩", "圣玉佩", "天心玉"],
    EQ_XIANGLIAN: ["红绳", "铜链", "银项链", "珠链", "金项圈", "玄晶链", "灵珠链", "圣辉链", "星河坠"],
    EQ_JIEZI: ["铁戒", "铜戒", "银戒", "翡翠戒", "金戒", "玄铁戒", "灵犀戒", "圣戒", "乾坤戒"],
}
RANDOM_POOL = [0, 2, 4, 6, 8, 10, 12, 14, 15, 16, 17, 19, 1, 5, 7, 414, 421, 300]
BASE_RANGE = {0: (20, 40), 1: (2, 4), 2: (15, 30), 4: (5, 9), 5: (2, 4), 6: (5, 9), 7: (2, 4), 8: (3, 6),
              9: (2, 4), 10: (3, 6), 12: (4, 8), 14: (2, 5), 15: (2, 5), 16: (4, 8), 17: (4, 8), 19: (2, 4),
              414: (1, 2), 421: (1, 2), 300: (3, 6)}
equip_ids = {}  # (equipType, weaponKind, grade) -> id


def scaled(p, g):
    lo, hi = BASE_RANGE[p]
    if p >= 100 or p in (1, 5, 7, 9):
        mul = 1 + g * 0.5
    else:
        mul = 1 + g * 1.6
    return max(1, int(lo * mul)), max(1, int(hi * mul))


def equip_param(etype, wq, fixed, g, art_boost=(0, 0)):
    fixed_s = "@".join("%d$%d$%d" % ((p,) + scaled(p, g)) for p in fixed)
    pool = [p for p in RANDOM_POOL if p not in fixed]
    RNG.shuffle(pool)
    rand = pool[:4 + g // 2]
    rand_s = "@".join("%d$%d$%d" % ((p,) + scaled(p, g)) for p in rand)
    rmin, rmax = (0, 1) if g < 2 else ((1, 2) if g < 5 else (2, 3 + (g >= 8)))
    smin, smax = (0, 0) if g == 0 else ((0, 1) if g < 3 else ((1, 3) if g < 6 else (2, 5)))
    return "%d#%d#%s#%s#%d@%d#%d@%d#%d#%d" % (etype, wq, fixed_s, rand_s, rmin, rmax, smin, smax,
                                           art_boost[0], art_boost[1])


eid = 30001
for wq, noun, fixed in WEAPONS:
    for g in range(9):
        boost = (0, 0)
        if g == 8:  # the divine weapons raise the school's top art
            top = {WQ_QUAN: 1005, WQ_JIAN: 1105, WQ_DAO: 1205, WQ_GUN: 1305, WQ_ANQI: 1505, WQ_QIMEN: 1405}[wq]
            boost = (top, 20)
        name = WEAPON_NAMES[wq][g]
        add_item(eid, name, "%s品兵器，%s。" % ("一二三四五六七八九"[g], "寻常铁匠所铸" if g < 3 else
                 ("名匠精心打造" if g < 6 else "蕴藏灵性的神兵")), g, ITEM_EQUIP, 0,
                 equip_param(EQ_WUQI, wq, fixed, g, boost))
        equip_ids[(EQ_WUQI, wq, g)] = eid
        eid += 1
for et, noun, fixed in ARMOUR:
    for g in range(9):
        add_item(eid, ARMOUR_NAMES[et][g], "%s品%s。" % ("一二三四五六七八九"[g], "护具" if et <= EQ_XIEZI else "饰品"),
                 g, ITEM_EQUIP, 0, equip_param(et, WQ_NONE, fixed, g))
        equip_ids[(et, 0, g)] = eid
        eid += 1

# ---------------------------------------------------------------------------------------------
# Recipes: blueprints (equipment), prescriptions (pills), gem recipes
# ---------------------------------------------------------------------------------------------
RECIPES = [  # (id, name, level, kind, makes, needs, price, priceType)
    (70001, "图谱·寒霜剑", 3, 0, equip_ids[(EQ_WUQI, WQ_JIAN, 3)], [(20051, 5), (20052, 2)], 2000, PRICE_YINLIANG),
    (70002, "图谱·金丝甲", 4, 0, equip_ids[(EQ_FANGJU, 0, 4)], [(20051, 8), (20053, 2)], 30, PRICE_YUANBAO),
    (70003, "图谱·血饮狂刀", 6, 0, equip_ids[(EQ_WUQI, WQ_DAO, 6)], [(20053, 5), (20054, 2)], 3000, PRICE_SHENGWANG),
    (70004, "丹方·续命丹", 3, 1, 10003, [(20052, 2), (20050, 3)], 500, PRICE_YINLIANG),
    (70005, "丹方·大还丹", 6, 1, 10005, [(20054, 1), (20052, 3)], 20, PRICE_YUANBAO),
    (70006, "丹方·九转还魂丹", 7, 1, 10047, [(20054, 2), (20053, 2)], 1500, PRICE_SHENGWANG),
    (70007, "石谱·上品烈阳石", 4, 2, gem_ids[(4, 1)], [(gem_ids[(4, 0)], 3)], 1000, PRICE_YINLIANG),
    (70008, "石谱·极品赤血石", 7, 2, gem_ids[(0, 2)], [(gem_ids[(0, 1)], 3), (20055, 1)], 50, PRICE_YUANBAO),
]
for iid, name, lv, kind, makes, needs, price, pt in RECIPES:
    need_s = "@".join("%d$%d" % n for n in needs)
    add_item(iid, name, "记载炼制之法的配方，可在背包中按方炼制。", lv, ITEM_PEIFANG, 0,
             "%d#%d#%s#%d#%d" % (kind, makes, need_s, price, pt))

# ---------------------------------------------------------------------------------------------
# Talents
# ---------------------------------------------------------------------------------------------
TALENTS = [  # (id, name, desc, level, random, passives, juexing, item, yuanbao)
    (1, "勤学苦练", "勤能补拙，生命与内力略有提升。", 0, 1, [(0, 30), (2, 20)], 0, 0, 0),
    (2, "天生神力", "膂力过人，外攻提升。", 1, 1, [(4, 8), (21, 2)], 0, 0, 0),
    (3, "根骨奇佳", "筋骨强健，生命提升。", 1, 1, [(0, 60), (22, 2)], 0, 0, 0),
    (4, "灵台清明", "心思通透，内攻提升。", 1, 1, [(6, 8), (23, 2)], 0, 0, 0),
    (5, "气海深厚", "内息绵长，内力提升。", 1, 1, [(2, 50), (24, 2)], 0, 0, 0),
    (6, "身轻如燕", "身法灵动，闪避提升。", 1, 1, [(17, 6), (26, 2)], 0, 0, 0),
    (7, "眼疾手快", "出手迅捷，命中提升。", 1, 1, [(12, 8), (25, 2)], 0, 0, 0),
    (8, "铜皮铁骨", "皮糙肉厚，外防提升。", 2, 1, [(8, 6), (9, 3)], 0, 0, 0),
    (9, "百毒不侵", "自幼尝百草，毒抗大增。", 2, 1, [(16, 20), (220, 10)], 0, 0, 0),
    (10, "杀伐果断", "出手狠辣，暴击提升。", 2, 1, [(14, 5), (109, 5)], 0, 0, 0),
    (11, "静水流深", "心如止水，内防提升。", 2, 1, [(10, 6), (11, 3)], 0, 0, 0),
    (12, "福缘深厚", "机缘不断，各项属性略有提升。", 3, 1, [(21, 1), (22, 1), (23, 1), (24, 1), (25, 1), (26, 1)], 0, 0, 0),
    (13, "剑心通明", "对剑道领悟极深，剑术伤害提升。", 3, 0, [(101, 10)], 1, 20040, 50),
    (14, "刀狂", "刀势如狂，刀法伤害提升。", 3, 0, [(102, 10)], 1, 20040, 50),
    (15, "拳意", "拳出如山，拳掌伤害提升。", 3, 0, [(100, 10)], 1, 20040, 50),
    (16, "棍圣", "棍扫八方，棍法伤害提升。", 3, 0, [(103, 10)], 1, 20040, 50),
    (17, "千手", "暗器如雨，暗器伤害提升。", 3, 0, [(104, 10)], 1, 20040, 50),
    (18, "奇门遁甲", "精通奇门，奇门伤害提升。", 3, 0, [(105, 10)], 1, 20040, 50),
    (19, "毒王", "用毒之道，毒系伤害提升。", 4, 0, [(111, 15), (112, 20)], 1, 20041, 100),
    (20, "妙手仁心", "医者仁心，治疗效果提升。", 4, 0, [(305, 15), (304, 10)], 1, 20041, 100),
    (21, "连环", "出手连绵，有几率连击。", 4, 0, [(414, 5)], 1, 20041, 100),
    (22, "以牙还牙", "受击必报，可反击并提升反击伤害。", 4, 0, [(418, 10), (110, 10)], 1, 20041, 100),
    (23, "金钟罩", "护体真气，受到伤害降低。", 5, 0, [(200, 5), (201, 5), (202, 5), (203, 5), (204, 5), (205, 5)], 1, 20041, 150),
    (24, "气盾", "真气护体，以内力抵消伤害。", 5, 0, [(416, 10), (417, 10)], 1, 20042, 200),
    (25, "吸星", "攻击时吸取对手内力。", 5, 0, [(422, 5), (423, 5)], 1, 20042, 200),
    (26, "嗜血", "攻击时吸取对手生命。", 5, 0, [(421, 5)], 1, 20042, 200),
    (27, "背水一战", "生命越低伤害越高。", 6, 0, [(424, 20), (425, 10)], 1, 20042, 300),
    (28, "势如破竹", "生命越高伤害越高。", 6, 0, [(427, 15), (429, 10)], 1, 20042, 300),
    (29, "孤胆英雄", "独自作战时能力大增。", 6, 0, [(431, 20)], 1, 20042, 300),
    (30, "哀兵必胜", "同伴倒下时能力提升。", 6, 0, [(432, 8)], 1, 20043, 400),
    (31, "越战越勇", "击败敌人后能力暂时提升。", 7, 0, [(433, 8)], 1, 20043, 500),
    (32, "同仇敌忾", "每有一名存活队友能力提升。", 7, 0, [(438, 3)], 1, 20043, 500),
    (33, "左右互搏", "一心二用，有几率再次行动。", 7, 0, [(420, 5)], 1, 20043, 600),
    (34, "不死之身", "倒下后可再次站起。", 8, 0, [(430, 1), (0, 300)], 1, 20043, 800),
    (35, "万毒不侵", "免疫大部分异常状态。", 8, 0, [(229, 20), (16, 50)], 1, 20043, 800),
    (36, "溅射", "普通攻击波及一排敌人。", 5, 0, [(434, 30)], 1, 20042, 200),
    (37, "穿刺", "普通攻击贯穿一列敌人。", 5, 0, [(435, 30)], 1, 20042, 200),
    (38, "山中猛虎", "野兽的凶性。", 1, 0, [(4, 10), (0, 40)], 0, 0, 0),
    (39, "邪道", "旁门左道，出手阴毒。", 3, 0, [(119, 10), (437, 5)], 0, 0, 0),
    (40, "宗师气度", "一代宗师，全面强化。", 7, 0, [(1, 10), (5, 10), (7, 10), (9, 10), (11, 10)], 0, 0, 0),
]
talent_rows = [(t[0], t[1], t[2], t[3], t[4], "#".join("%d@%d" % p for p in t[5]), t[6], t[7], 0, 0, t[8])
               for t in TALENTS]

# ---------------------------------------------------------------------------------------------
# Sects and role templates
# ---------------------------------------------------------------------------------------------
MENPAI = [(1, "少林寺"), (2, "武当派"), (3, "峨眉派"), (4, "丐帮"), (5, "唐门"), (6, "五毒教"), (7, "天山派"), (8, "明教")]
# sect -> (favoured arts, inner art)
SECT_ARTS = {1: ([1001, 1002, 1003, 1302, 1303], 1804), 2: ([1101, 1102, 1104, 1401], 1803),
             3: ([1102, 1103, 1601, 1602, 1611], 1801), 4: ([1001, 1301, 1302, 1304, 1305], 1802),
             5: ([1501, 1502, 1503, 1504, 1505], 1807), 6: ([1701, 1702, 1703, 1704, 1501], 1806),
             7: ([1103, 1104, 1105, 1402, 1403], 1807), 8: ([1201, 1202, 1203, 1204, 1205], 1805)}
SECT_WEAPON = {1: WQ_GUN, 2: WQ_JIAN, 3: WQ_JIAN, 4: WQ_GUN, 5: WQ_ANQI, 6: WQ_QUAN, 7: WQ_QIMEN, 8: WQ_DAO}

roles = []  # rows


def role(rid, name, gender, zx, zy, talents, equip, xinfa, arts_):
    """equip: dict slot -> (itemId, qianghua, [gems]); slots in column order 9..16."""
    cells = []
    for slot in ("Wuqi", "Hujian", "Fangju", "Yaodai", "Xiezi", "Jiezi", "Yupei", "Xianglian"):
        e = equip.get(slot)
        if e is None:
            cells.append("")
        else:
            gems = (e[2] + [0] * 5)[:5]
            cells.append("]".join(str(x) for x in [e[0], e[1]] + gems))
    xf = "" if xinfa is None else "%d]%d" % xinfa
    ar = "!".join("%d]%d" % a for a in arts_)
    t = (talents + [0, 0, 0, 0])[:4]
    roles.append([rid, name, gender, zx, zy] + t + cells + [xf, ar])


SLOT_TYPE = {"Hujian": EQ_HUJIAN, "Fangju": EQ_FANGJU, "Yaodai": EQ_YAODAI, "Xiezi": EQ_XIEZI,
             "Jiezi": EQ_JIEZI, "Yupei": EQ_YUPEI, "Xianglian": EQ_XIANGLIAN}


def gear(grade, weapon, slots, qh=0, gems=()):
    g = max(0, min(8, grade))
    eq = {}
    if weapon is not None:
        eq["Wuqi"] = (equip_ids[(EQ_WUQI, weapon, g)], qh, list(gems))
    for s in slots:
        eq[s] = (equip_ids[(SLOT_TYPE[s], 0, g)], qh, [])
    return eq


def art_level(tier):
    return min(10, 1 + tier)


# Wild and bandit templates (no sect), tier by region
WILD = [
    (101, "山贼", 0, 700, 900, [], WQ_DAO, [], 0), (102, "野狼", 0, 600, 800, [], None, [], 0),
    (103, "山贼头目", 0, 800, 1000, [2], WQ_DAO, [1201, 1202], 1), (104, "水寇", 0, 750, 950, [], WQ_DAO, [1202], 1),
    (105, "毒蛇", 1, 700, 900, [9], None, [1701], 1), (106, "黑风寨主", 0, 900, 1100, [2, 8], WQ_DAO, [1202, 1203], 2),
    (107, "猛虎", 0, 800, 1000, [38, 3], None, [1002], 2), (108, "采花贼", 0, 800, 1000, [6], WQ_ANQI, [1501, 1502], 2),
    (109, "江洋大盗", 0, 850, 1050, [10], WQ_DAO, [1203, 1202], 3), (110, "妖狐", 1, 900, 1100, [6, 39], WQ_QIMEN, [1402, 1401], 3),
    (111, "魔教护法", 0, 950, 1150, [39, 21], WQ_DAO, [1204, 1203], 5), (112, "血刀老祖", 0, 1000, 1200, [27, 22], WQ_DAO, [1204, 1205], 6),
    (113, "天魔", 1, 1050, 1250, [40, 33], WQ_QIMEN, [1405, 1404], 8), (114, "巨蟒", 0, 900, 1100, [3, 9], None, [1702], 4),
    (115, "白骨夫人", 1, 950, 1150, [39, 25], WQ_QUAN, [1703, 1704], 7), (116, "守墓傀儡", 0, 900, 1100, [23], WQ_GUN, [1303, 1304], 5),
]
for rid, name, gender, zx, zy, tal, weapon, arts_, tier in WILD:
    slots = ["Fangju"] if tier < 2 else ["Fangju", "Xiezi", "Yaodai"] if tier < 5 else list(SLOT_TYPE)
    eq = gear(tier, weapon, slots, qh=min(12, tier * 1)) if tier >= 1 else {}  # the weakest fight bare-handed
    role(rid, name, gender, zx, zy, tal, eq, (1801, art_level(tier)) if tier >= 3 else None,
         [(a, art_level(tier)) for a in arts_])

# Sect members: rank titles by tier; the "弟子" ones never rank
SECT_TITLES = [("弟子", 0, 0), ("执事", 1, 2), ("护法", 2, 4), ("长老", 3, 6), ("掌门", 4, 8)]
SECT_PREFIX = {1: "少林", 2: "武当", 3: "峨眉", 4: "丐帮", 5: "唐门", 6: "五毒", 7: "天山", 8: "明教"}
SECT_GENDER = {1: 0, 2: 0, 3: 1, 4: 0, 5: 0, 6: 1, 7: 1, 8: 0}
sect_role = {}  # (sect, rank) -> role id
for m, _ in MENPAI:
    fav, xinfa = SECT_ARTS[m]
    for rank, (title, tier_off, grade) in enumerate(SECT_TITLES):
        rid = 200 + m * 10 + rank
        tier = grade
        name = SECT_PREFIX[m] + title
        gender = SECT_GENDER[m] if rank != 2 else 1 - SECT_GENDER[m]
        n_arts = 2 + rank
        arts_ = [(a, art_level(tier)) for a in fav[:n_arts]]
        # sect heads come in numbers in the last regions: they take the bell armour, not the second life
        tal = [[], [12], [12, 21], [12, 22, 24], [40, 33, 23]][rank]
        slots = ["Fangju", "Xiezi", "Yaodai", "Hujian", "Jiezi", "Yupei", "Xianglian"][:2 * rank]
        eq = gear(grade, SECT_WEAPON[m], slots, qh=rank * 2, gems=[gem_ids[(4, min(2, rank // 2))]] if rank >= 2 else [])
        role(rid, name, gender, 800 + rank * 60, 1000 + rank * 60, tal, eq, (xinfa, art_level(tier)), arts_)
        sect_role[(m, rank)] = rid

# Named masters who only appear as bosses
MASTERS = [
    (301, "铁掌帮主", 0, 1000, 1200, [2, 21], WQ_QUAN, [1003, 1004], 4),
    (302, "寒潭龙王", 0, 1050, 1250, [24, 3], WQ_GUN, [1304, 1303], 5),
    (303, "焚天尊者", 0, 1100, 1300, [27, 31], WQ_DAO, [1205, 1204], 7),
    # region 9's gate: a row-sweeping art leads, not 天河倒悬剑 across the whole grid (see GATE_MIX)
    (304, "剑魔独孤", 0, 1150, 1350, [13, 33, 21], WQ_JIAN, [1104, 1103], 8),
    (305, "药王谷主", 1, 1000, 1200, [20, 19], WQ_QIMEN, [1603, 1604, 1612], 6),
]
for rid, name, gender, zx, zy, tal, weapon, arts_, tier in MASTERS:
    eq = gear(tier, weapon, list(SLOT_TYPE), qh=min(12, tier + 2), gems=[gem_ids[(0, 1)], gem_ids[(4, 1)]])
    role(rid, name, gender, zx, zy, tal, eq, (1805 if tier >= 7 else 1804, art_level(tier)),
         [(a, art_level(tier)) for a in arts_])

# ---------------------------------------------------------------------------------------------
# Enemies: attributes by level (the grammar's twelve "["-fields)
# ---------------------------------------------------------------------------------------------
ROLE_MENPAI = {}
for (m, rank), rid in sect_role.items():
    ROLE_MENPAI[rid] = m
MASTER_MENPAI = {301: 4, 302: 7, 303: 8, 304: 2, 305: 3}  # masters rank under a sect as its guests
ROLE_MENPAI.update(MASTER_MENPAI)
WILD_MENPAI = {103: 4, 106: 8, 109: 5, 110: 6, 111: 8, 112: 8, 113: 6, 115: 6, 116: 1}


# Attribute points per level past the first two regions' levels: further on the templates' gear and
# arts carry the weight, and the points grow more slowly.
# 1.2 rather than steeper: the autoplayer's lineup (recruits of the earlier regions, shop and loot
# gear) fell behind foes that grew by 1.5 points a level and lost the first dungeons of the fourth
# region onward for hours.
TUNE_FROM = 20
TUNE_SLOPE = 1.2
# From the sixth region on the lineup is whole and geared, strengthened and inlaid, and it grows
# faster than any slope the earlier regions use: the foes' extra points past LATE_FROM follow it
# through these levels (a straight line between them), so that each late region's first dungeon is
# won about half the time by the lineup that arrives there and the region is climbed by strength,
# dungeon by dungeon, and not won on its first day at its last dungeon. Measured with the player that
# fights challenges, inlays gems and takes pills: a straight slope of 7 points a level left regions
# 7-9 won on arrival; 14 made region 8's gate a wall (one run in ten won for hours) while region 7's
# stayed won on arrival, and 22 made region 7's second dungeon a wall from its first day. With these
# points the gates' first ten runs are won 72.5 %, 72.5 % and 51.5 % of the time on average over
# 20 seeds (the seeds differ more than the regions: a lineup that arrives weak loses most of its
# first ten), and 15, 12 and 15 seeds of 20 fall within 40-80 %. The rise starts at 71, not 68:
# from 68 the foes of the sixth region's last dungeon (levels 72-74) carried 137-205 of these points
# instead of 60-180, and fewer seeds' gates fell within that band (12, 8 and 12) with level 100 no
# sooner.
# Higher points cost play and fit no more seeds: 260, 270 and 300 at 75, 90 and 100 put one seed of
# six at level 100 only at 38 h, and 248-250, 265-268 and 272-276 fitted 10-15 seeds of 20 per
# region with the slowest at level 100 at 38-39 h.
# Region 9's 272 became 256 once its lineups arrived weaker (the reputation prices fell and the
# player invents arts): at 272 its gate's first ten runs were won 35 % on average, 8 seeds of 20
# within 40-80 %; at 256, 51 % and 16 of 20, with region 8's 10 of 20 (12 before) and level 100 at
# 21.4-34.8 h.
# Judged by the chance the arriving lineup has (a hundred runs fought from its state on arrival),
# these points give 61 %, 59 % and 51 % on average at the gates of regions 7, 8 and 9, with 14, 10
# and 16 seeds of 20 within 40-80 %. The seeds' chances spread over 14-100 %, and which seeds are
# strong is the climb's own luck, not these points: ten points fewer in every late region (230, 250
# and 246) fitted 13, 8 and 15 seeds, and seed 2's chance at region 7 went from 74 % to 21 %;
# region 9's 240 lifted its average to 59 % but fitted 13 seeds, not 16 (22-98 %). Gates of
# three steps with the same foes were won on arrival by nearly every lineup (96 %, 96 % and 57 %
# on average); with stronger foes they narrow the spread: see GATE_STRENGTH.
LATE_FROM = int(os.environ.get("JH_LATE_FROM", "71"))
LATE_REGION = 6
LATE_POINTS = [  # (level, extra points): region 7, 8 and 9 open at 75, 90 and 100
    (LATE_FROM, 0),
    (75, int(os.environ.get("JH_LATE_75", "240"))),
    (90, int(os.environ.get("JH_LATE_90", "260"))),
    (100, int(os.environ.get("JH_LATE_100", "256"))),
    (120, int(os.environ.get("JH_LATE_120", "330"))),
]
LATE_EXP_SLOPE = float(os.environ.get("JH_LATE_EXP", "0.08"))


def late_points(level):
    """The extra attribute points of a late foe of `level`."""
    for (l0, p0), (l1, p1) in zip(LATE_POINTS, LATE_POINTS[1:]):
        if level <= l1:
            return p0 + (p1 - p0) * max(0, level - l0) // (l1 - l0)
    return LATE_POINTS[-1][1]


def enemy(rid, level, boss=False, menpai=None, strength=None):
    """A foe of the template at `level`; `strength`, when given, multiplies its attack points
    (Liliang, Neigong), defence points (Tipo, Zhenqi), the other points and its extra HP, in that order."""
    total = 6 + int(3.6 * (level - 1))
    if level > TUNE_FROM:
        total = 6 + int(3.6 * (TUNE_FROM - 1) + TUNE_SLOPE * (level - TUNE_FROM))
    if level > LATE_FROM:
        total += late_points(level)
    if boss:
        total = int(total * 1.25)
    # split the points by the template's leaning
    weights = [3, 3, 2, 2, 2, 2]
    if rid in (102, 107, 114):
        weights = [4, 4, 0, 1, 2, 2]
    s = sum(weights)
    prim = [max(1, total * w // s) for w in weights]
    if strength:
        attack, defence, other, _ = strength
        prim = [max(1, round(v * m)) for v, m in zip(prim, [attack, defence, attack, defence, other, other])]
    exp = 4 + level * 3 + (level * 6 if boss else 0)
    if level > LATE_FROM:  # the late foes' extra strength is paid for in experience
        exp = int(exp * (1 + LATE_EXP_SLOPE * (level - LATE_FROM)))
    silver = 3 + level * 2 + (level * 5 if boss else 0)
    hp = level * (5 if level <= 5 else 8) + (level * (10 if level <= 10 else 25) if boss else 0)
    if strength:
        hp = max(0, round(hp * strength[3]))
    if menpai is None:
        menpai = ROLE_MENPAI.get(rid, WILD_MENPAI.get(rid, 0))
    return "[".join(str(v) for v in [rid, level, exp, silver] + prim + [menpai, hp])


def grid(cells):
    """A 3×3 grid as a "*"-list: cells is a dict position -> enemy string."""
    return "*".join(cells.get(i, "") for i in range(9))


def pools(*ps):
    return "*".join("[".join("%d]%d]%d" % c for c in choices) + "!%d" % rate for choices, rate in ps)


# ---------------------------------------------------------------------------------------------
# The world: regions, areas
# ---------------------------------------------------------------------------------------------
REGIONS = [  # (id, name, grade, enterLevel)
    (1, "青石镇", 0, 1), (2, "落霞山", 1, 10), (3, "烟雨江南", 2, 20), (4, "大漠孤烟", 3, 30),
    (5, "苗疆十万山", 4, 45), (6, "雪域天山", 5, 60), (7, "中原武林", 6, 75), (8, "东海仙岛", 7, 90),
    (9, "昆仑绝顶", 8, 100),
]
areas = []  # rows: id, name, type, level, enterLevel, param
region_areas = {r[0]: [] for r in REGIONS}


def add_area(region, aid, name, atype, grade, enter, param, top=True):
    areas.append((aid, name, atype, grade, enter, param))
    if top and region is not None:
        region_areas[region].append(aid)


# The late regions' dungeons drop gear three times as often as the earlier ones' (the pool's
# rate): a lineup fights there with the best of many rolls of each piece, not the luck of a few.
# Why: what told a strong arrival at a late gate from a weak one was mostly the disciples' gear,
# its rolled bonuses about half of it. With the rate at 18 + grade the chances at region 8's gate
# deviated 8.9 points over seeds 1-40, at three times 7.4 (seeds within 40-80 %: 39 and 40 of 40;
# four times 7.5); region 9's stayed at 14-15, the same as without.
LATE_GEAR_GRADE = 6
LATE_GEAR_RATE = float(os.environ.get("JH_LATE_GEAR", "3"))


def loot_for(grade):
    """Ordinary dungeon pools of a grade: materials, pills, stones, manuals, equipment."""
    g = grade
    weapon_choices = [(equip_ids[(EQ_WUQI, wq, g)], 1, 1) for wq in range(1, 7)]
    armour_choices = [(equip_ids[(et, 0, g)], 1, 1) for et in range(1, 8)]
    mats = [(20050 + min(5, g // 2 + 0), 3, 1 + g % 3), (20051 + min(4, g // 2), 2, 1)]
    pills_ = [(iid, 3 if not eff[0][0] >= 100 else 1, 1 + (eff[0][0] < 100))
              for iid, _, _, lv, _, eff in PILLS if abs(lv - g) <= 1 or (g >= 7 and lv >= 6)]
    stones = [(20001 + min(4, g // 2), 3, 1), (20006 + min(3, g // 2), 1, 1), (20013 + min(2, g // 3), 2, 1)]
    gear_rate = 18 + g
    if g >= LATE_GEAR_GRADE:
        gear_rate = int(gear_rate * LATE_GEAR_RATE)
    return [(weapon_choices + armour_choices, gear_rate), (mats, 45), (pills_, 35), (stones, 25)]


def manuals_for(grade):
    lst = [(manual_id(a["id"]), 1, 1) for a in arts if abs(a["grade"] - grade) <= 1]
    return lst


# A late region's gate (its first dungeon) is short and fought by strong, hard-hitting foes: three
# steps (the boss step included) of one to four foes each, whose points and extra HP are those of a
# foe of their level times GATE_STRENGTH, leaning to attack by GATE_LEAN.
# Why: the lineups arriving at a gate differ by a few percent in strength from climb to climb, and
# the gate of six steps turned that into chances of 18-100 %. Its fights are decided in one or two
# rounds a step (a lost run is a wipe with about 60 % of the foes' HP left; no run reaches the
# round cap, and MP never runs out), so each step is a small, nearly even exchange, and six of them
# in a row add up to a sure outcome for whichever side is a little stronger: 10 % less or more
# strength in the gate's foes moved the 24 arrival states measured (seeds 1-24, each probed with a
# hundred runs from its state) from 55 % to 90 % or 21 % won at region 7 (72 % to 97 % or 35 % at
# region 8, 63 % to 92 % or 33 % at region 9), about 8 % of strength from 80 % to 40 %, while the
# states themselves stand about 5 % apart (the spread of the strength at which each wins half).
# Fewer, harder steps leave more to each run's luck and keep the weaker lineup clearly behind:
# with this gate the same states win 75 %, 56 % and 40 % at region 7 (74/56/38 % at region 8,
# 73/56/44 % at region 9) at 10 % less, the same and 10 % more strength, and 88-96 % or 24-36 % at
# 20 % less or more; about 22 % of strength takes a lineup from 80 % to 40 %. Tried on the same
# states (the spread of the half-way strengths against that width, lower is better; 0.45-0.72 for
# the six-step gate, 0.19-0.28 for this one): eight steps 0.8-1.0; three steps of the old two to
# four foes 0.25-0.37; two steps 0.24-0.35; one step (the boss alone) 0.2-0.5, and region 8's boss
# was won at any strength; four escorts 0.26-0.36; foes of four times the HP and 70 % of the attack
# (longer fights) 0.36-0.66; this gate without the lean 0.21-0.30, but then the generated party
# five levels past the entry (tests/balance) won region 8's gate 26 times in 100 (67 with six
# steps, 97 with the lean) while the autoplayer's lineups fared alike with and without it. Over 20
# seeds of 60 hours, 18, 20 and 18 lineups fall within 40-80 % at the gates of regions 7, 8 and 9
# (12, 8 and 16 with the six-step gates), with chances of 58 %, 56 % and 53 % on average (30-76 %,
# 42-73 %, 31-72 %); seeds 1-40 (42 hours) fit 33 of 40, 38 of 40 and 32 of 39.
# Tried after it on the same states: foes whose blows crit more or less often (Shenfa x3 or x0.4),
# faster or more elusive foes (Qinggong x2-3, with Shenfa or alone), one, one or two, or three or
# four foes a step, other leans and a boss above lighter foes: 0.12-0.49, no shape flatter in all
# three regions. Ordinary foes of two strengths, half again and half of the gate's, one or two a
# step (strengths 1.69, 2.0 and 1.01) fit 39, 39 and 36 of 40 seeds but 19, 20 and 16 of seeds
# 1-20, and the generated party five levels past region 8's entry won that gate 55 times in 100
# (97 with this gate); the same at region 7 alone (strength 1.69) fit 39 of 40 seeds there, but
# region 8's gate, its data unchanged, fit 34 (17 of seeds 1-20), as the change reshuffled which
# climbs arrive strong. Both were first set aside; tuned one region at a time, they are taken now:
# The gate's ordinary foes then come in two kinds, GATE_MIX of GATE_STRENGTH above and below it, one
# or two to a step (GATE_FOES), so that which foes a run meets weighs beside the lineup's strength:
# the fights stay strength-gated, over a wider stretch of it.
# Why: with foes of one strength, one to four to a step, the arriving lineups' chances spread with
# a standard deviation of 13, 10 and 14 points at regions 7, 8 and 9 over seeds 1-40 (probe noise
# alone is about 5), and the weak climbs came in at 27-39 %. Measured over the climbs of seeds 1-40
# (42 hours; mean and standard deviation of the chances, seeds within 40-80 %), each region tried
# with the earlier ones fixed, since a gate's foes change every climb after it:
# - region 7, two kinds half again and half the strength 1.69: 58 % and 10.3 (39 of 40), where one
#   kind at 1.26 gave 54 % and 12.8 (33);
# - region 8, with that region 7: one kind at 1.4 gave 53 % and 13.0 (34) and at 1.33 62 % and 14.1
#   (33); two kinds a half apart at 2.0 62 % and 8.9 (39), a third apart at 1.7 65 % and 9.7 (39),
#   and with the late gear below (LATE_GEAR_RATE) at 1.75 68 % and 7.7 (39), at 1.9 62 % and 8.5
#   (39), where one kind at 1.4 gave 67 % and 12.4 (34);
# - region 9, with those: one kind at 1.0 59 % and 14.9 (33); two kinds 0.7 apart at 1.0 57 % and
#   13.7 (35), 0.5 apart 60 % and 14.0 (34); 0.3 apart at 1.1 50 % and 11.4 (33); with the late gear
#   and region 8 at 1.9, 0.7 apart 57 % and 13.6 (37), 0.5 apart 59 % and 12.9 (37), 0.85 apart at
#   1.05 and 0.95 49 % and 11.4 (30), 64 % and 13.7 (37), one kind 57 % and 14.5 (35); one foe a step
#   (72 %, 18.1), two or four steps (75 % and 16.7, 48 % and 10.8) and one to three foes (41 %, 9.5)
#   no better once re-centred. Foes that act first, dodge and crit (twice the other points or more)
#   gave 8-10 points of deviation, but only because every lineup lost the boss step about two times
#   in three whatever its strength (28-33 % at any attack, defence or HP), and with the boss's own
#   points back to the gate's the deviation was 12.6 again.
# - region 9's boss step was a race against one blow: its boss (剑魔独孤, action 326) opened with
#   天河倒悬剑 across the whole grid, which often felled all nine members at once, so the lineups
#   with a member or two faster than him (action rolled on rings and necklaces, which the battle
#   value leaves out) won 80-91 % and the rest 44-50 % (swapping gear or disciples between such
#   states moved the whole difference). With 归一剑诀, one row, leading his arts, the same gate
#   was won 97 % (deviation 2.6); the gate's strength raised to 2.2, 2.7 and 3.2 gave 70 % and
#   8.4, 61 % and 10.8 (38 of 40), 52 % and 11.6, and 2.7 with region 7 as below 61 % and 11.1 (39).
#   Raising the boss alone (2.5-3.6 times, the ordinary steps at 0.8-1.6) gave 68-84 % and 8.3-10.0
#   points, and the generated party below won those gates 28-49 times in 100.
# - region 7 at 1.72 and 0.55 in place of 1.69 and 0.5 re-centres it a little (seed 3 of 84 % at
#   1.69); over seeds 1-40 both fit 39-40, with the same deviation (9.4-9.5).
# Five levels later: the autoplayer's own lineups five levels past region 9's entry win its gate
# 59-77 % (seeds 1-4), 16-25 points more than on reaching it, and 51-77 % at region 8. The
# generated party of one plain piece per slot and fist arts (tests/balance) stands for such a
# player no longer: it wins these gates 80, 57 and 18 times in 100 (97-100 with the gates of one
# kind of foe, where the autoplayer's lineups five levels past region 8's entry won it -10 to +22
# points more often than on arrival), so the autoplayer's lineup is what the tests hold to half of
# its runs there.
GATE_STEPS = 3
GATE_STRENGTH = {7: float(os.environ.get("JH_GATE_7", "1.72")), 8: float(os.environ.get("JH_GATE_8", "1.9")),
                 9: float(os.environ.get("JH_GATE_9", "2.7"))}
GATE_MIX = {7: float(os.environ.get("JH_MIX_7", "0.55")), 8: float(os.environ.get("JH_MIX_8", "0.3")),
            9: float(os.environ.get("JH_MIX_9", "0.7"))}
GATE_FOES = (1, 2)
GATE_LEAN = (1.5, 0.6, 1.0, 0.3)  # attack points, defence points, other points, extra HP


def gate_strength(r):
    """The multipliers of enemy() for the foes of region r's gate; None before the late regions."""
    if r not in GATE_STRENGTH:
        return None
    return tuple(GATE_STRENGTH[r] * m for m in GATE_LEAN)


def gate_foe_strength(r, strength, i):
    """The multipliers of the i-th ordinary foe of region r's gate: GATE_MIX above or below
    `strength` by turns, so that both kinds stand at each level and among the templates; None
    (not a gate) stays None."""
    if strength is None:
        return None
    m = 1 + GATE_MIX[r] * (1 if (i + i // 2) % 2 == 0 else -1)
    return tuple(v * m for v in strength)

# Dungeons per region: (name, steps, count range, recruit shengwang, entry item, boss template(s))
DUNGEON_PLAN = {
    # the woods recruit: a lone hero cannot take the bandit fort, so its first disciples come from here
    1: [("后山树林", 3, (1, 1), 60, 0, [102]), ("黑风寨", 4, (1, 2), 100, 0, [106, 103]),
        ("幽篁秘径", 3, (2, 3), 0, 20030, [108])],
    2: [("落霞古道", 4, (2, 3), 200, 0, [109]), ("猛虎岭", 3, (2, 3), 0, 0, [107, 107]),
        ("铁掌峰", 5, (2, 4), 300, 0, [301, 213])],
    3: [("太湖水寨", 4, (2, 4), 0, 0, [104, 109]), ("寒烟翠谷", 4, (2, 4), 400, 0, [110, 232]),
        ("峨眉金顶", 5, (3, 4), 500, 0, [233, 232])],
    4: [("大漠驿站", 4, (3, 4), 0, 0, [109, 109]), ("明教分坛", 5, (3, 5), 600, 0, [283, 282]),
        ("月牙泉", 4, (3, 5), 0, 0, [110, 105])],
    5: [("毒龙潭", 5, (3, 5), 0, 0, [114, 263]), ("五毒秘窟", 5, (3, 5), 800, 0, [263, 262]),
        # the clan's elder, not its head: a head wears the divine grade and no lineup of this
        # region beat it, so the region's last levels were spent losing at its boss
        ("唐家堡", 5, (3, 5), 0, 0, [253, 252])],
    6: [("寒潭水府", 5, (3, 6), 1000, 20031, [302, 273]), ("天山雪岭", 5, (4, 6), 0, 0, [274, 273]),
        ("冰封古墓", 6, (4, 6), 0, 0, [116, 116])],
    7: [("少林藏经阁", GATE_STEPS, (4, 6), 1500, 0, [214, 213]), ("武当紫霄宫", 6, (4, 6), 1500, 0, [224, 223]),
        ("魔教总坛", 6, (4, 7), 0, 0, [111, 112])],
    8: [("蓬莱仙岛", GATE_STEPS, (5, 7), 0, 0, [305, 233]), ("焚天古殿", 7, (5, 7), 2500, 20032, [303, 283]),
        # an ordinary dungeon with its level shown, like the others: a one-step island whose
        # lone boss paid a whole fight's experience in seconds was the only way through this region
        ("无人荒岛", 6, (5, 7), 0, 0, [115, 243])],
    # every master and sect head bosses one dungeon only, so the rankings list each name once
    9: [("昆仑镜湖", GATE_STEPS, (5, 8), 0, 0, [304, 223]), ("天魔洞", 6, (6, 8), 3000, 0, [115, 263]),
        ("绝顶之巅", 7, (6, 9), 0, 0, [113, 273])],
}
# Ordinary enemies per region: template ids
REGION_ENEMIES = {
    1: [101, 102, 210, 103, 240],
    2: [103, 104, 105, 107, 241, 211, 220],
    3: [104, 108, 109, 221, 231, 230, 232],
    4: [109, 110, 281, 282, 251, 280],
    5: [105, 114, 261, 262, 252, 253, 260],
    6: [271, 272, 116, 273, 222, 270],
    7: [211, 212, 221, 222, 111, 283, 263],
    8: [233, 243, 283, 273, 115, 111],
    9: [213, 223, 253, 263, 273, 283, 112],
}
REGION_LEVEL = {r: enter for r, _, _, enter in REGIONS}  # a region's dungeons start at its entry level
# Levels from a region's entry to the next one's (the last region runs to the level cap of 120).
REGION_SPAN = {r: (REGIONS[i + 1][3] if i + 1 < len(REGIONS) else 120) - enter for i, (r, _, _, enter) in enumerate(REGIONS)}
TUNED_REGION = 3  # from this region on the formulas below follow the party a player has by then


def party_size(r):
    """The lineup a player has recruited by region r: three at the start, one more per region, nine at most."""
    return min(9, 2 + r)


def foes_per_step(r, k, plan):
    """Foes per ordinary step of dungeon k of region r: up to half the party, at least two; the
    first two regions keep their planned counts."""
    if r < TUNED_REGION:
        return plan
    top = party_size(r) // 2
    if k == 0 and r in GATE_STRENGTH:
        return GATE_FOES  # a late region's gate: see GATE_STRENGTH
    return (max(2, top - 2), top)

dungeon_ids = []
for r, name, grade, enter in REGIONS:
    base = r * 100
    lv0 = REGION_LEVEL[r]
    plan = DUNGEON_PLAN[r]
    for k, (dname, steps, (cmin, cmax), zhaomu, key, bosses) in enumerate(plan):
        aid = base + 10 + k
        # A region's dungeons spread over its levels, up to the next region's entry: a hero who
        # outgrows the easier ones (experience falls to a fifth five levels above the foes) always
        # finds a dungeon at its level, so no stretch of a region is spent farming for a fifth. The
        # last one sits 4/5 of the way, its foes reaching the next region's entry level.
        lv = lv0 + k * REGION_SPAN[r] * 2 // 5
        if r > LATE_REGION + 1:
            # late foes grow faster than the lineup, so the last regions' dungeons stand closer together
            lv = lv0 + k * REGION_SPAN[r] // 3
        cmin, cmax = foes_per_step(r, k, (cmin, cmax))
        if r == 2 and k == 0:
            cmin, cmax = 1, 2  # nor in the first region's bandit numbers
        foes = REGION_ENEMIES[r][:3 + 2 * k]  # later dungeons of a region field more kinds of foe
        spread = (0, 2)
        if r == 2 and k == 0:
            # the gate of the second region is fought at the level that opens it, by a lineup that
            # has just left the first: its foes stand at that level and one above, not two
            spread = (0, 1)
        strength = gate_strength(r) if k == 0 else None
        ordinary = "*".join(enemy(rid, lv + d, strength=gate_foe_strength(r, strength, i))
                            for i, (rid, d) in enumerate((rid, d) for rid in foes for d in spread))
        dl = lv + 3
        # the first region's bosses stay within reach
        boss_lv = lv + 2 + k if r == 1 else lv + (4 if r < TUNED_REGION else 2)
        if r == 2 and k == 0:
            boss_lv = lv
        escort_lv = lv + 2 if r < TUNED_REGION else boss_lv - 2
        if r > LATE_REGION and k == 0:
            # a late region's gate: its boss stands at the dungeon's own level, for the day of arrival
            boss_lv = lv
            escort_lv = lv - 3
        if r >= TUNED_REGION and k == 2:
            # the last dungeon's boss is a sect head or a master with every slot geared: at the
            # dungeon's own level, with lighter escorts, it stays a fight for the region's end levels
            boss_lv = lv
            escort_lv = lv - 3
        boss_cells = {4: enemy(bosses[0], boss_lv, boss=True, strength=strength)}
        if len(bosses) > 1:
            boss_cells[1] = enemy(bosses[1], escort_lv, strength=strength)
            boss_cells[7] = enemy(bosses[1], escort_lv, strength=strength)
        boss_pools = pools((manuals_for(grade), 60), ([(equip_ids[(EQ_WUQI, 1 + (r + k) % 6, grade)], 1, 1),
                                                        (equip_ids[(1 + (r * 3 + k) % 7, 0, grade)], 1, 1)], 50),
                           ([(60001 + (r * 3 + k) % 20, 1, 1)], 25), ([(20040 + min(3, grade // 2), 1, 1)], 10),
                           ([(rid_, 1, 1) for rid_, _, lv_, *_ in RECIPES if abs(lv_ - grade) <= 1] or
                            [(RECIPES[0][0], 1, 1)], 15))
        boss = "^".join([grid(boss_cells), boss_pools, str(50 + 40 * r)])
        ordinary_pools = pools(*loot_for(grade))
        if r == 1 and k == 0:  # the key to the bamboo path drops in the woods behind the town
            ordinary_pools += "*" + pools(([(20030, 1, 1)], 20))
        # The keys of the next region's locked dungeons drop in every dungeon of the region before:
        # a player leaves a region's first dungeon after a run or two, and with the key in that one
        # alone half the climbs never saw the water palace.
        if r == 5:
            ordinary_pools += "*" + pools(([(20031, 1, 1)], 10))
        if r == 7:
            ordinary_pools += "*" + pools(([(20032, 1, 1)], 10))
        param = "#".join(str(x) for x in [ordinary, cmin, cmax, ordinary_pools, steps, boss, zhaomu, key, dl])
        add_area(r, aid, dname, AREA_FUBEN, grade, lv, param)
        dungeon_ids.append(aid)

# Challenges: one per region plus one in the capital; ticket bands 0, <=40, 41-80, >=81
CHALLENGES = [
    (1, "擂台初试", 0, 0), (2, "落霞比武", 15, 1), (3, "江南武会", 28, 2), (4, "大漠擂台", 40, 3),
    (5, "苗疆斗蛊", 52, 4), (6, "天山论剑", 70, 5), (7, "华山论剑", 80, 6), (8, "东海群英会", 95, 7),
    (9, "昆仑之巅", 115, 8), (7, "英雄大会", 85, 7),
]
for n, (r, cname, clv, grade) in enumerate(CHALLENGES):
    aid = r * 100 + 30 + (1 if any(a[0] == r * 100 + 30 for a in areas) else 0)
    lv = max(1, clv)
    foes = REGION_ENEMIES[r]
    waves = []
    for w in range(3):
        cells = {}
        for j, pos in enumerate([4, 1, 7, 3, 5][:2 + w]):
            cells[pos] = enemy(foes[(j + w) % len(foes)], lv + w * 2, boss=(w == 2 and j == 0))
        waves.append(grid(cells))
    cpools = pools((manuals_for(grade), 80), ([(20001 + min(4, grade // 2), 1, 2), (20006 + min(3, grade // 2), 1, 1)], 100),
                   ([(gem_ids[(p, min(2, grade // 3))], 1, 1) for p, _, _, _ in GEM_PASSIVES], 60))
    desc = "连战三阵，胜者可得丰厚奖励。" if clv else "初入江湖者的试炼，无需挑战令。"
    param = "#".join(str(x) for x in [0, "@".join(waves), cpools, 100 + 60 * grade, 5 + 5 * grade, clv, desc])
    add_area(r, aid, cname, AREA_TIAOZHAN, grade, lv, param)

# Shops: all four price types; the town's general store has more than ten offers
SHOPS = {
    # the manuals lead the list: 《长拳》 is the first art a newcomer can buy, and a shop page holds ten offers
    1: ("青石杂货铺", [(manual_id(1001), 0, 50, 0), (manual_id(1101), 0, 100, 0), (manual_id(1801), 0, 150, 0),
                    (10001, 0, 30, 0), (10006, 0, 30, 0), (10012, 0, 200, 0), (10020, 0, 60, 0),
                    (20001, 0, 100, 0), (20013, 0, 80, 0), (20017, 0, 150, 0), (20006, 0, 120, 0),
                    (equip_ids[(EQ_WUQI, WQ_JIAN, 0)], 0, 80, 0), (equip_ids[(EQ_WUQI, WQ_DAO, 0)], 0, 80, 0),
                    (equip_ids[(EQ_FANGJU, 0, 0)], 0, 60, 0), (equip_ids[(EQ_XIEZI, 0, 0)], 0, 60, 0)]),
    2: ("落霞药庐", [(10002, 0, 120, 0), (10007, 0, 150, 0), (10009, 0, 300, 0), (manual_id(1601), 2, 200, 0),
                  (manual_id(1602), 2, 600, 0)]),
    3: ("江南珍宝阁", [(gem_ids[(p, 0)], 0, 400, 0) for p in (0, 2, 4, 6, 8, 10)] +
        [(20020, 1, 20, 0), (20040, 1, 30, 0)]),
    4: ("大漠马帮", [(equip_ids[(EQ_WUQI, wq, 3)], 0, 2500, 0) for wq in range(1, 7)] + [(20018, 0, 600, 0)]),
    5: ("苗寨巫铺", [(10020, 0, 60, 0), (10027, 2, 300, 0), (manual_id(1701), 2, 800, 0),
                  (manual_id(1702), 3, 2, 20052)]),
    6: ("天山商队", [(20002, 0, 400, 0), (20003, 0, 1200, 0), (20007, 0, 800, 0), (20014, 0, 500, 0),
                  (20021, 1, 50, 0)]),
    7: ("武林盟兑换处", [(manual_id(a), 2, 3000 + 500 * arts[[x["id"] for x in arts].index(a)]["grade"], 0)
                       for a in (1104, 1204, 1304, 1404, 1504, 1804)] + [(20019, 2, 2000, 0)]),
    8: ("海市蜃楼", [(20042, 1, 120, 0), (20022, 1, 150, 0), (10005, 1, 20, 0), (20004, 3, 5, 20053)]),
    9: ("昆仑仙市", [(20043, 1, 300, 0), (20023, 1, 400, 0), (20005, 3, 3, 20055), (20009, 3, 3, 20055),
                  (20015, 1, 40, 0)]),
}
# The prices a table holds in silver and reputation grow with the region: by the fifth hour the
# loot pays more than the first shops ask in a day, and a flat price list left hundreds of
# thousands of silver with nothing to buy. Each region asks PRICE_GROWTH times the one before.
PRICE_GROWTH = float(os.environ.get("JH_PRICE_GROWTH", "1.9"))
# Reputation comes slower than silver: a boss or a challenge pays a fixed sum, not loot that grows
# with the foes. At the silver rate the league exchange of region 7 asked 260-310 k for a manual
# when a climb arriving at level 75 had earned 88-98 k reputation in all, and region 8's workshop
# 268 k against 139-155 k. At 1.45 a region the dearest of them asks 60 k and 40 k: each is paid
# by what was earned on arrival, and the six manuals together still ask more than the 200-280 k
# a climb earns in 40 hours, so reputation keeps a use to the end.
REPUTATION_PRICE_GROWTH = float(os.environ.get("JH_REPUTATION_PRICE_GROWTH", "1.45"))


def grown(price, kind, region):
    if kind not in (PRICE_YINLIANG, PRICE_SHENGWANG) or region <= 1:  # ingots and items stay
        return price
    growth = PRICE_GROWTH if kind == PRICE_YINLIANG else REPUTATION_PRICE_GROWTH
    return int(round(price * growth ** (region - 1), -1))


# The last two markets also sell the divine grade's manuals for silver: the one purchase left
# that the late loot can pay for.
TOP_MANUALS = [1005, 1105, 1205, 1305, 1405, 1505, 1704, 1808]
SHOPS[8][1].extend((manual_id(a), 0, 4000, 0) for a in TOP_MANUALS[:4])
SHOPS[9][1].extend((manual_id(a), 0, 3000, 0) for a in TOP_MANUALS[4:])

for r, (sname, offers) in SHOPS.items():
    aid = r * 100 + 40
    param = "#".join("%d@%d@%d@%d" % (o[0], o[1], grown(o[2], o[1], r), o[3]) for o in offers)
    add_area(r, aid, sname, AREA_DIANPU, REGIONS[r - 1][2], REGIONS[r - 1][3], param)

# A second town shop, inside a nested market street (three levels deep)
add_area(1, 150, "镇中心", AREA_QUYU, 0, 1, "151#152")
add_area(None, 151, "东市", AREA_QUYU, 0, 1, "153#154", top=False)
add_area(None, 152, "铁匠铺", AREA_DIANPU, 0, 1, "#".join("%d@0@%d@0" % (equip_ids[(et, 0, 1)], 150)
                                                          for et in range(1, 8)), top=False)
add_area(None, 153, "小吃巷", AREA_QUYU, 0, 1, "155", top=False)
add_area(None, 154, "当铺", AREA_DIANPU, 0, 1, "20050@0@30@0#20051@0@60@0#20052@0@120@0", top=False)
add_area(None, 155, "老字号药铺", AREA_DIANPU, 0, 1, "10001@0@25@0#10006@0@25@0#10013@0@40@0#10014@0@40@0",
         top=False)

# Workshops: recipes paid in silver, ingots and reputation
WORKSHOPS = {
    2: ("落霞铁坊", [(equip_ids[(EQ_WUQI, WQ_JIAN, 2)], 0, 800, [(20051, 4)]),
                  (equip_ids[(EQ_FANGJU, 0, 2)], 0, 800, [(20051, 4), (20050, 4)]),
                  (20002, 0, 300, [(20001, 3)])]),
    4: ("大漠丹房", [(10003, 0, 300, [(20052, 2)]), (10004, 1, 5, [(20052, 2), (20050, 2)]),
                  (10047, 2, 800, [(20054, 1), (20053, 1)])]),
    6: ("天山炼器阁", [(gem_ids[(0, 1)], 0, 2000, [(gem_ids[(0, 0)], 3)]), (gem_ids[(4, 1)], 1, 20, [(gem_ids[(4, 0)], 3)]),
                    (20003, 2, 600, [(20002, 3)]), (20008, 0, 1500, [(20007, 2), (20053, 1)])]),
    8: ("蓬莱神工坊", [(equip_ids[(EQ_WUQI, WQ_QIMEN, 7)], 1, 200, [(20054, 3), (20053, 3)]),
                    (20005, 2, 3000, [(20004, 3), (20055, 1)]), (20009, 1, 150, [(20008, 2), (20055, 2)]),
                    (20015, 0, 5000, [(20014, 3)])]),
}
for r, (wname, recipes) in WORKSHOPS.items():
    aid = r * 100 + 50
    param = "#".join("%d@%d@%d@%s" % (m, pt, grown(price, pt, r), "$".join("%d&%d" % n for n in needs))
                     for m, pt, price, needs in recipes)
    add_area(r, aid, wname, AREA_GONGFANG, REGIONS[r - 1][2], REGIONS[r - 1][3], param)


def check_masters_listed_once():
    """The rankings list every ranked foe of every area: a master or a sect head stands in one enemy
    entry of the whole world, so its name is listed once."""
    import re
    heads = {rid for (m, rank), rid in sect_role.items() if rank == len(SECT_TITLES) - 1}
    heads |= {m[0] for m in MASTERS}
    seen = {}
    for aid, name, _, _, _, param in areas:
        for match in re.finditer(r"(?:^|[#*^!])(\d+)\[\d+\[\d+\[\d+\[", param):
            rid = int(match.group(1))
            if rid in heads:
                assert rid not in seen, "role %d is listed in %s and %s" % (rid, seen[rid], name)
                seen[rid] = name


check_masters_listed_once()

jianghu_rows = [(r, name, grade, "#".join(str(a) for a in region_areas[r]), enter) for r, name, grade, enter in REGIONS]

# ---------------------------------------------------------------------------------------------
# Small tables
# ---------------------------------------------------------------------------------------------
CHUANWEN = [
    "听说黑风寨的寨主最近又劫了一趟镖，官府却毫无办法。",
    "后山树林里常有野狼出没，夜里千万别独自上山。",
    "据说幽篁秘径的尽头藏着一位采花大盗，要进去得先找到竹林令。",
    "铁掌帮主的掌力可开碑裂石，落霞山一带无人能敌。",
    "江南的烟雨楼里，有人用三坛女儿红换到了一本残缺的剑谱。",
    "峨眉金顶的日出极美，只是山上的师太们不太欢迎外人。",
    "大漠里的明教分坛最近频繁调动人手，似乎在谋划什么大事。",
    "苗疆的毒龙潭中有一条巨蟒，据说已经活了三百年。",
    "唐门的暗器天下无双，可惜从不外传。",
    "天山雪岭终年积雪，寒潭水府的石门需要特制的钥匙才能打开。",
    "少林藏经阁里收藏着七十二绝技，擅闯者有去无回。",
    "武当紫霄宫的道长们每日清晨都在练太极。",
    "东海有座蓬莱仙岛，岛上住着一位医术通神的谷主。",
    "有渔民说在东海深处看到一座无人荒岛，岛上似有高人隐居。",
    "焚天古殿重现人间，要踏入须持焚天印。",
    "昆仑绝顶上有一面镜湖，剑魔独孤曾在湖边悟剑三十年。",
    "天魔洞中魔气冲天，寻常武人靠近便会心神失守。",
    "华山论剑在即，各路高手纷纷赶往中原。",
    "听说灵果可以开启弟子的悟性，只是价格不菲。",
    "铁匠铺的老王说，好的兵器要配上好的宝石才能发挥威力。",
    "江湖传言，集齐武学残页便能自创一门绝学。",
    "客栈掌柜说，最近常有人拿着挑战令去擂台碰运气。",
    "五毒教的圣女据说貌若天仙，却心如蛇蝎。",
    "丐帮的打狗棒法只传帮主，外人休想窥得一招半式。",
    "有人在月牙泉边捡到一枚奇怪的玉佩，第二天就失踪了。",
]
VERSIONS = [
    (0, 1, "江湖初开：角色创建、背包与第一片区域。"),
    (0, 2, "新增弟子招募与门派系统。"),
    (0, 3, "新增武学升级与心法系统。"),
    (0, 4, "新增铁匠铺：强化、打孔、镶嵌与鉴定。"),
    (0, 5, "新增挑战擂台与挑战令。"),
    (0, 6, "新增自创武学与武学残页。"),
    (0, 7, "新增天赋觉醒与门派排名。"),
    (0, 8, "新增每日福利与兑换码。"),
    (0, 9, "战斗表现优化，新增战斗加速。"),
    (1, 0, "正式版：九大区域全部开放，等级上限提升至一百二十级。"),
    (1, 1, "新增云存档；修正若干问题，平衡武学数值。"),
]
ZHENFA = [
    (1, "一字长蛇阵", "首尾相顾，攻守兼备。", 1, "1@1@-1#0@2@-1#0@3@-1", "4@10#8@10", ""),
    (2, "天罡北斗阵", "七人成阵，变化无穷。", 5, "1@1@0#1@2@0#0@0@-1#0@0@-1#0@6@-1#0@0@-1#0@0@-1",
     "0@200#10@20", "6@30"),
    (3, "两仪剑阵", "阴阳相济，剑气纵横。", 3, "1@1@0#1@1@1", "101@10", "14@5"),
]


# The climb these numbers are tuned for, as `autoplay --seeds 20 --hours 60` plays it (8 s a menu
# action; the table is in docs/balance.md):
#   - the first art within 10 minutes (the woods' boss drops manuals, and the town store sells
#     《长拳》 for 50 silver at the head of its first page): a bare-handed hero is only for the first
#     steps (measured 2.9-5.7 min);
#   - level 10 and the second region within the first hour (measured 0.71-0.90 h): a newcomer has
#     seen the town, the woods and the first recruits before deciding whether to stay;
#   - level 45, the fifth region, within 10 hours (measured 6.3-8.5 h), and never 20 minutes without a
#     new level or item before that (measured at most 19.3 min): a few evenings reach the middle of
#     the world at a steady pace;
#   - level 100, the last region, within 40 hours (measured 19.9-34.5 h), and the level cap not
#     before 60 (no seed reaches it within 60 h; levels 110-118 there): past level 60 every level
#     asks more, and past 100 each asks TAIL_STEP more again, the long tail of a genre climb for the
#     players who stay.
# Every member of the lineup takes a share of a battle's experience, so the hero's own levels are
# cheap early: the curve asks EXP_EARLY_SCALE of its plain form up to level 60, then ramps to
# EXP_LATE_SCALE times it at level 90, where the lineup is whole and every region is open.
EXP_EARLY_SCALE = float(os.environ.get("JH_EXP_EARLY", "0.48"))  # share of the curve's experience the levels up to EXP_EARLY_UNTIL ask for
EXP_EARLY_UNTIL = 60
EXP_FULL_FROM = 90
EXP_LATE_SCALE = float(os.environ.get("JH_EXP_LATE", "2.3"))  # share from EXP_FULL_FROM on
# Past level 100 each level asks TAIL_STEP more of the curve than the one before: the last twenty
# levels are the long tail for the players who stay, the cap thirty hours or more after level 100.
# 0.6 let the quickest climbs (level 100 at 20 h, the player inlaying gems, taking pills and
# fighting challenges) cap at 53 h; 0.9 capped one at 57 h once the late regions asked more.
TAIL_FROM = 100
TAIL_STEP = float(os.environ.get("JH_TAIL", "1.2"))


def exp_needed(level):
    """Experience to rise from `level` to `level` + 1."""
    base = 20 * level ** 1.25 + 10 * level
    ramp = min(1.0, max(0.0, (level - EXP_EARLY_UNTIL) / (EXP_FULL_FROM - EXP_EARLY_UNTIL)))
    tail = 1 + TAIL_STEP * max(0, level - TAIL_FROM + 1)
    return int(round(base * (EXP_EARLY_SCALE + (EXP_LATE_SCALE - EXP_EARLY_SCALE) * ramp) * tail))


experience_row = [(120, "#".join(["0"] + [str(exp_needed(i)) for i in range(1, 120)]))]

BUFF_WEIGHT = {100: 30, 101: 30, 102: 30, 103: 30, 104: 40, 105: 40, 106: 40, 107: 60, 108: 50,
               109: 100, 110: 80, 111: 60, 112: 50, 113: 90}
buff_rows = [(b, BUFF_WEIGHT.get(b, 0), "buff_" + BUFF_NAMES[b]) for b in BUFFS]


def main():
    os.makedirs(OUT, exist_ok=True)
    write("Item", sorted(items))
    write("Wuxue", wuxue_rows)
    write("Talent", talent_rows)
    write("Role", roles)
    write("Jianghu", jianghu_rows)
    write("Area", sorted(areas))
    write("Menpai", MENPAI)
    write("Chuanwen", list(enumerate(CHUANWEN, 1)))
    write("Experience", experience_row)
    write("Zhenfa", ZHENFA)
    write("VersionLog", VERSIONS)
    write("Buff", buff_rows)
    print("items %d, arts %d, talents %d, roles %d, areas %d" % (len(items), len(arts), len(talent_rows),
                                                                 len(roles), len(areas)))


if __name__ == "__main__":
    main()
