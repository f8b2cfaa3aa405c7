// The save records as the runtime's own serializer sees them, for the interop test of the save file.
// Built as the library "Jianghu" (mcs -out:Jianghu.exe), the library name our game records.
//   mono Jianghu.exe write <rich|fresh|large> <file>   serializes that state into <file>
//   mono Jianghu.exe dump <file> <out>                 deserializes <file>, writes its canonical dump
// The canonical dump lists every field as "path = value", fields sorted by name; a record is shown
// as "#n Class" where it is first met and "@n" where it is met again, so shared records show.
using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Runtime.CompilerServices;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

// The stream records an enumeration by its name and number only; the members are not needed here.
[Serializable] public enum Level {}
[Serializable] public enum Gender {}
[Serializable] public enum PassiveType {}
[Serializable] public enum ReleasePassiveType {}
[Serializable] public enum BuffType {}
[Serializable] public enum WuxueType {}
[Serializable] public enum WuxueCategory {}
[Serializable] public enum RangeType {}
[Serializable] public enum RecoverPriorityType {}
[Serializable] public enum RecoverConsumeType {}
[Serializable] public enum EquipType {}
[Serializable] public enum WuqiType {}
[Serializable] public enum IdentifyType {}
[Serializable] public enum MijiType {}
[Serializable] public enum PeifangType {}
[Serializable] public enum CanyeType {}

[Serializable] public class Passive { public PassiveType PassiveType; public int Value; }
[Serializable] public class Slot { public int itemId; public Passive passive; }

[Serializable] public class Item { public int itemId; public Level itemLevel; public int itemCount; public bool isLocked; }
[Serializable] public class EquipItem : Item {
    public EquipType equipType; public WuqiType WuqiType; public IdentifyType identifyType;
    public List<Passive> defaultPassives; public List<Passive> randomPassives; public List<Passive> identifyPassives;
    public List<Slot> slots; public int qianghuaLevel;
}
[Serializable] public class PillItem : Item {}
[Serializable] public class PropItem : Item { public int useLevel; }
[Serializable] public class MaterialItem : Item {}
[Serializable] public class MijiItem : Item { public MijiType mijiType; public int wuxueId; }
[Serializable] public class PeifangItem : Item { public PeifangType peifangType; }
[Serializable] public class CanyeItem : Item {
    public WuxueType WuxueType; public CanyeType canyeType; public int xiuwei;
    public int value1; public int value2; public int value3; public int value4;
}

[Serializable] public class RecoverStrategy {
    public int RecoverPre; public RecoverConsumeType RecoverConsumeType; public RecoverPriorityType[] RecoverPriorityTypes;
}
[Serializable] public class Wuxue { public int wuxueId; public int level; public WuxueType WuxueType; }
[Serializable] public class Role {
    public string UnquieID; public string RoleName; public Gender Gender; public int Level; public int Experience;
    public int TalentId; public int TalentId2; public int TalentId3; public int TalentId4;
    public EquipItem Wuqi; public EquipItem Hujian; public EquipItem Fangju; public EquipItem Yaodai;
    public EquipItem Xiezi; public EquipItem Jiezi; public EquipItem Yupei; public EquipItem Xianglian;
    public Wuxue CurrentXinfa; public List<Wuxue> Wuxues; public List<Wuxue> Xinfas;
    public int[] Release; public int[] RecoverRelease; public RecoverStrategy RecoverStrategy;
    public int liliang; public int tipo; public int neigong; public int zhenqi; public int shenfa; public int qinggong;
    public int qianneng;
}
[Serializable] public class Player : Role {}
[Serializable] public class Dizi : Role {
    public Level roleLevel; public int roleId; public int wuxing; public int defaultHp;
    public int LiliangZizhi; public int TipoZizhi; public int NeigongZizhi; public int ZhenqiZizhi;
    public int ShenfaZizhi; public int QinggongZizhi;
}

[Serializable] public class WuxueLevelUpStage { public int experience; public int mijiId; }
[Serializable] public class ReleaseWuxueStage { public int wgDamage; public int ngDamage; public int duDamage; public int conumse; public RangeType RangeType; }
[Serializable] public class RecoverReleaseWuxueStage { public int RecoverValue; public int Conumse; public RangeType RangeType; }
[Serializable] public class PurifyReleaseWuxueStage { public int Conumse; public RangeType RangeType; }
[Serializable] public class ReleaseWuxueEffect { public BuffType BuffType; public int Rate; public int Value; public int Round; public bool IsSelf; }
[Serializable] public class ReleasePassive { public ReleasePassiveType ReleasePassiveType; public int Value; }
[Serializable] public class XinfaWuxueEffect { public List<Passive> Passives; }
[Serializable] public class WuxueData {
    public int wuxueId; public string wuxueName; public Level wuxueLevel; public WuxueType WuxueType;
    public WuxueCategory WuxueCategory; public List<WuxueLevelUpStage> wuxueLevelUpStages;
}
[Serializable] public class ReleaseWuxueData : WuxueData {
    public List<ReleaseWuxueStage> ReleaseWuxueStages; public List<ReleaseWuxueEffect> ReleaseWuxueEffects;
    public List<ReleasePassive> ReleasePassives;
}
[Serializable] public class RecoverReleaseWuxueData : WuxueData {
    public List<RecoverReleaseWuxueStage> RecoverReleaseWuxueStages; public List<ReleaseWuxueEffect> ReleaseWuxueEffects;
    public bool IsPre; public bool IsReborn; public int Cd;
}
[Serializable] public class PurifyReleaseWuxueData : WuxueData {
    public List<PurifyReleaseWuxueStage> PurifyReleaseWuxueStages; public int Cd; public List<BuffType> BuffTypes;
}
[Serializable] public class XinfaWuxueData : WuxueData { public List<XinfaWuxueEffect> xinfaWuxueEffects; }

[Serializable] public class AdSaveData {
    public int RefreshTime; public bool Ad1; public bool Ad2; public bool Ad3; public bool Ad4; public bool Ad5;
    public int AdTime1; public int AdTime2; public int AdTime3; public int AdTime4; public int AdTime5;
}

[Serializable] public class Save {
    public string openId; public int shengwang; public int yuanbao; public int jinqian; public Player player;
    public List<Dizi> dizis; public int additionDiziCount; public List<Item> items; public int additionBeibaoCount;
    public bool sellLevel1; public bool sellLevel2; public bool sellLevel3; public bool sellLevel4; public bool sellLevel5;
    public bool sellLevel6; public bool sellLevel7; public bool sellLevel8; public bool sellLevel9;
    public bool sellEquip; public bool sellMiji; public bool sellPill; public bool sellProp; public bool sellCailiao;
    public bool sellCanye; public bool sellPeifang; public int customWuxueId;
    public Dictionary<int, WuxueData> customReleaseDatas; public Dictionary<int, WuxueData> customXinfaDatas;
    public int additionCustomReleaseCount; public int additionCustomXinfaCount; public Role[] zhenfaRoles;
    public bool hasMenpai; public string menpaiName; public List<int> juexingTalentIds; public List<int> zhaomuAreaIds;
    public AdSaveData adSaveData;
    public bool lb1; public bool lb2; public bool lb3; public bool lb4; public bool lb5; public bool lb6; public bool lb7; public bool lb8;
}

// The three states of the test, built field by field as the game's test builds them.
static class States {
    static Passive P(int type, int value) { return new Passive { PassiveType = (PassiveType)type, Value = value }; }
    // A list grown one Add at a time, as the game grows its lists: spare places past its size.
    static List<T> L<T>(params T[] items) {
        var list = new List<T>();
        foreach (var item in items) list.Add(item);
        return list;
    }

    static RecoverStrategy DefaultStrategy() {
        return new RecoverStrategy { RecoverPre = 90, RecoverConsumeType = (RecoverConsumeType)1,
                                     RecoverPriorityTypes = new[] { (RecoverPriorityType)1, (RecoverPriorityType)0, (RecoverPriorityType)2 } };
    }

    // A role as a new one starts: no equipment, no arts, empty move slots.
    static void Start(Role r, string id, string name, int gender, int level, int experience, int talent) {
        r.UnquieID = id; r.RoleName = name; r.Gender = (Gender)gender; r.Level = level; r.Experience = experience;
        r.TalentId = talent; r.Wuxues = new List<Wuxue>(); r.Xinfas = new List<Wuxue>();
        r.Release = new int[9]; r.RecoverRelease = new int[6]; r.RecoverStrategy = DefaultStrategy();
    }

    static Save Empty() {
        return new Save { dizis = new List<Dizi>(), items = new List<Item>(), customReleaseDatas = new Dictionary<int, WuxueData>(),
                          customXinfaDatas = new Dictionary<int, WuxueData>(), zhenfaRoles = new Role[9], menpaiName = "",
                          juexingTalentIds = new List<int>(), zhaomuAreaIds = new List<int>(), adSaveData = new AdSaveData() };
    }

    public static Save Fresh() {
        var s = Empty();
        s.openId = "open-fresh";
        s.player = new Player();
        Start(s.player, "fresh-hero", "萧峰", 0, 1, 0, 2);
        s.player.liliang = s.player.tipo = s.player.neigong = s.player.zhenqi = s.player.shenfa = s.player.qinggong = 1;
        s.player.qianneng = 4;
        s.zhenfaRoles[4] = s.player;
        s.juexingTalentIds.Add(2);
        return s;
    }

    static Slot Baoshi(int baoshiId, int type, int value) { return new Slot { itemId = baoshiId, passive = P(type, value) }; }

    static EquipItem Equip(int itemId, int sockets, int filled) {
        // The type the item table gives the piece.
        var e = new EquipItem { itemId = itemId, itemLevel = (Level)2, itemCount = 1, isLocked = true, equipType = (EquipType)(itemId == 10002 ? 1 : 0),
                                WuqiType = (WuqiType)2, identifyType = (IdentifyType)2, defaultPassives = L(P(4, 20), P(6, 30)),
                                randomPassives = L(P(12, 1)), identifyPassives = L(P(2, 7)), slots = new List<Slot>(), qianghuaLevel = 3 };
        for (int i = 0; i < sockets; ++i) e.slots.Add(i < filled ? Baoshi(20024, 5, 9) : null);
        return e;
    }

    static Wuxue MakeWuxue(int id, int level, int type) { return new Wuxue { wuxueId = id, level = level, WuxueType = (WuxueType)type }; }

    static void Teach(Role r) {
        r.Wuxues = L(MakeWuxue(5001, 3, 1), MakeWuxue(100000, 1, 1), MakeWuxue(5004, 2, 6));
        r.Xinfas = L(MakeWuxue(5007, 2, 8), MakeWuxue(100003, 1, 8));
        r.CurrentXinfa = r.Xinfas[1];
        r.Release = new[] { 5001, 0, 100000, 0, 0, 0, 0, 0, 0 };
        r.RecoverRelease = new[] { 5004, 0, 0, 0, 0, 0 };
    }

    static Dizi Disciple(string id, string name, int roleId) {
        var d = new Dizi();
        Start(d, id, name, 1, 12, 345, 2);
        d.liliang = d.tipo = d.neigong = d.zhenqi = d.shenfa = d.qinggong = 3;
        d.qianneng = 8; d.roleLevel = (Level)3; d.roleId = roleId; d.wuxing = 5; d.defaultHp = 120;
        d.LiliangZizhi = 1100; d.TipoZizhi = 900; d.NeigongZizhi = 1000; d.ZhenqiZizhi = 1200; d.ShenfaZizhi = 800; d.QinggongZizhi = 1300;
        return d;
    }

    static T Stack<T>(int itemId, int count) where T : Item, new() {
        return new T { itemId = itemId, itemLevel = (Level)1, itemCount = count };
    }

    static void CustomWuxues(Save s) {
        var release = new ReleaseWuxueData { wuxueId = 100000, wuxueName = "自创剑法", wuxueLevel = (Level)4, WuxueType = (WuxueType)1,
            WuxueCategory = (WuxueCategory)0,
            ReleaseWuxueStages = L(new ReleaseWuxueStage { wgDamage = 10, ngDamage = 20, duDamage = 0, conumse = 5, RangeType = (RangeType)1 },
                                   new ReleaseWuxueStage { wgDamage = 15, ngDamage = 25, duDamage = 3, conumse = 6, RangeType = (RangeType)3 }),
            ReleaseWuxueEffects = L(new ReleaseWuxueEffect { BuffType = (BuffType)0, Rate = 30, Value = 10, Round = 2, IsSelf = true }),
            ReleasePassives = L(new ReleasePassive { ReleasePassiveType = (ReleasePassiveType)1, Value = 100 }) };
        var heal = new RecoverReleaseWuxueData { wuxueId = 100001, wuxueName = "自创医术", WuxueType = (WuxueType)6, WuxueCategory = (WuxueCategory)1,
            RecoverReleaseWuxueStages = L(new RecoverReleaseWuxueStage { RecoverValue = 40, Conumse = 12, RangeType = (RangeType)4 }),
            ReleaseWuxueEffects = new List<ReleaseWuxueEffect>(), IsPre = true, IsReborn = true, Cd = 3 };
        var purify = new PurifyReleaseWuxueData { wuxueId = 100002, wuxueName = "自创净化", WuxueType = (WuxueType)6, WuxueCategory = (WuxueCategory)2,
            PurifyReleaseWuxueStages = L(new PurifyReleaseWuxueStage { Conumse = 8, RangeType = (RangeType)2 }), Cd = 2,
            BuffTypes = L((BuffType)100, (BuffType)101) };
        var xinfa = new XinfaWuxueData { wuxueId = 100003, wuxueName = "自创心法", WuxueType = (WuxueType)8, WuxueCategory = (WuxueCategory)3,
            xinfaWuxueEffects = L<XinfaWuxueEffect>(null, new XinfaWuxueEffect { Passives = L(P(2, 50), P(4, 10)) }) };
        s.customReleaseDatas.Add(100000, release);
        s.customReleaseDatas.Add(100001, heal);
        s.customReleaseDatas.Add(100002, purify);
        s.customXinfaDatas.Add(100003, xinfa);
        s.customWuxueId = 4;
    }

    public static Save Rich() {
        var s = Empty();
        s.openId = "open-42"; s.shengwang = 20; s.yuanbao = 3; s.jinqian = 100;
        s.player = new Player();
        Start(s.player, "rich-hero", "李逍遥", 0, 1, 0, 1);
        s.player.liliang = s.player.tipo = s.player.neigong = s.player.zhenqi = s.player.shenfa = s.player.qinggong = 1;
        s.player.qianneng = 4;
        s.player.Wuqi = Equip(10001, 3, 1);
        s.player.Fangju = Equip(10002, 0, 0);
        Teach(s.player);
        var d1 = Disciple("rich-disciple-1", "赵灵儿", 1002);
        Teach(d1);
        d1.Fangju = Equip(10002, 2, 2);
        var d2 = Disciple("rich-disciple-2", "林月如", 1002);
        s.dizis.Add(d1); s.dizis.Add(d2);
        s.additionDiziCount = 2;
        var miji = Stack<MijiItem>(20025, 2); miji.mijiType = (MijiType)0; miji.wuxueId = 5001;
        var canye = new CanyeItem { itemId = 20026, itemCount = 1, WuxueType = (WuxueType)0, canyeType = (CanyeType)0, xiuwei = 7,
                                    value1 = 1, value2 = 2, value3 = 3, value4 = 4 };
        var peifang = Stack<PeifangItem>(20031, 1); peifang.peifangType = (PeifangType)1;
        s.items.AddRange(new Item[] { Equip(10001, 2, 0), Stack<PillItem>(20010, 5), Stack<PropItem>(20001, 17),
                                      Stack<MaterialItem>(20024, 9), miji, canye, peifang, Equip(10002, 5, 3) });
        s.additionBeibaoCount = 10;
        s.sellLevel2 = s.sellLevel9 = s.sellEquip = s.sellPeifang = true;
        CustomWuxues(s);
        s.additionCustomReleaseCount = 1; s.additionCustomXinfaCount = 2;
        s.zhenfaRoles[4] = s.player; s.zhenfaRoles[0] = d1; s.zhenfaRoles[8] = d2;
        s.hasMenpai = true; s.menpaiName = "逍遥派";
        s.juexingTalentIds.AddRange(new[] { 1, 2 });
        s.zhaomuAreaIds.AddRange(new[] { 301, 302 });
        s.adSaveData = new AdSaveData { RefreshTime = 1700000000, Ad1 = true, Ad2 = false, Ad3 = true, Ad4 = false, Ad5 = true,
                                        AdTime1 = 1, AdTime2 = 2, AdTime3 = 3, AdTime4 = 4, AdTime5 = 5 };
        s.lb1 = s.lb5 = s.lb8 = true;
        return s;
    }

    // The first piece of each equipment type in the shipped item table, as in bench/save/LargeSave.h.
    static readonly int[] FirstEquip = { 30001, 30055, 30064, 30073, 30082, 30091, 30100, 30109 };
    static readonly int[] Moves = { 1001, 1002, 1003, 1101, 1201, 1301 };
    static readonly int[] MoveSchools = { 0, 0, 0, 1, 2, 3 };

    static EquipItem BigEquip(int n, int type) {
        var e = new EquipItem { itemId = FirstEquip[type] + n % 9, itemLevel = (Level)(n % 9), itemCount = 1, equipType = (EquipType)type,
                                defaultPassives = new List<Passive>(), randomPassives = new List<Passive>(),
                                identifyPassives = new List<Passive>(), slots = new List<Slot>(), qianghuaLevel = n % 12 };
        for (int k = 0; k < 4; ++k) e.defaultPassives.Add(P(k, n + k));
        for (int k = 0; k < 3; ++k) e.randomPassives.Add(P(4 + k, n * 2 + k));
        for (int k = 0; k < 2; ++k) e.identifyPassives.Add(P(8 + k, k));
        for (int k = 0; k < 5; ++k) e.slots.Add(k % 2 == 1 ? null : Baoshi(40007, 4, 9));
        return e;
    }

    static void Outfit(Role r, int n) {
        r.UnquieID = "role-" + n; r.RoleName = "弟子" + n; r.Level = 30 + n;
        r.Wuqi = BigEquip(n, 0); r.Fangju = BigEquip(n + 1, 1);
        r.RecoverStrategy = DefaultStrategy();
        r.Wuxues = new List<Wuxue>(); r.Xinfas = new List<Wuxue>();
        for (int k = 0; k < 6; ++k) r.Wuxues.Add(MakeWuxue(Moves[k], 1 + k, MoveSchools[k]));
        r.Xinfas.Add(MakeWuxue(1801, 5, 8)); r.Xinfas.Add(MakeWuxue(1802, 5, 8));
        r.CurrentXinfa = r.Xinfas[0];
        r.Release = new[] { Moves[0], Moves[1], Moves[2], 0, 0, 0, 0, 0, 0 };
        r.RecoverRelease = new int[6];
    }

    public static Save Large() {
        var s = Empty();
        s.openId = "bench";
        s.player = new Player();
        Outfit(s.player, 0);
        for (int i = 0; i < 30; ++i) {
            var d = new Dizi();
            Outfit(d, i + 1);
            d.roleId = 101 + i % 10;
            s.dizis.Add(d);
        }
        for (int i = 0; i < 200; ++i) s.items.Add(BigEquip(i, i % 8));
        for (int i = 0; i < 4; ++i) {
            var art = new ReleaseWuxueData { wuxueId = 100000 + i, wuxueName = "自创" + i, WuxueCategory = (WuxueCategory)0,
                                             ReleaseWuxueStages = new List<ReleaseWuxueStage>(),
                                             ReleaseWuxueEffects = L(new ReleaseWuxueEffect { BuffType = (BuffType)0, Rate = 30, Value = 10, Round = 2 }),
                                             ReleasePassives = new List<ReleasePassive>() };
            for (int l = 0; l < 10; ++l) {
                art.ReleaseWuxueStages.Add(new ReleaseWuxueStage { wgDamage = l, ngDamage = l * 2, conumse = 5, RangeType = (RangeType)1 });
            }
            s.customReleaseDatas.Add(art.wuxueId, art);
        }
        s.customWuxueId = 4;
        s.zhenfaRoles[4] = s.player;
        for (int i = 0; i < 4; ++i) s.zhenfaRoles[i] = s.dizis[i];
        s.juexingTalentIds.AddRange(new[] { 1, 2, 3 });
        return s;
    }
}

// The canonical dump of a graph.
class Dumper {
    readonly StringBuilder text = new StringBuilder();
    readonly Dictionary<object, int> seen = new Dictionary<object, int>(new Identity());

    class Identity : IEqualityComparer<object> {
        public new bool Equals(object a, object b) { return ReferenceEquals(a, b); }
        public int GetHashCode(object o) { return RuntimeHelpers.GetHashCode(o); }
    }

    static string Quote(string s) {
        var b = new StringBuilder("\"");
        foreach (char c in s) {
            if (c == '"' || c == '\\') b.Append('\\').Append(c);
            else if (c < 0x20) b.Append("\\u").Append(((int)c).ToString("x4"));
            else b.Append(c);
        }
        return b.Append('"').ToString();
    }

    void Line(string path, string value) { text.Append(path).Append(" = ").Append(value).Append('\n'); }

    void Value(string path, object v) {
        if (v == null) { Line(path, "null"); return; }
        var type = v.GetType();
        if (v is string) { Line(path, Quote((string)v)); return; }
        if (v is bool) { Line(path, (bool)v ? "true" : "false"); return; }
        if (type.IsEnum) { Line(path, Convert.ToInt32(v).ToString()); return; }
        if (v is int) { Line(path, v.ToString()); return; }
        if (v is IDictionary) {
            var map = (IDictionary)v;
            Line(path, "Dictionary " + map.Count);
            foreach (int key in map.Keys.Cast<int>().OrderBy(k => k)) Value(path + "{" + key + "}", map[key]);
            return;
        }
        if (v is IList) {
            var list = (IList)v;
            Line(path, (type.IsArray ? "Array " : "List ") + list.Count);
            for (int i = 0; i < list.Count; ++i) Value(path + "[" + i + "]", list[i]);
            return;
        }
        int number;
        if (seen.TryGetValue(v, out number)) { Line(path, "@" + number); return; }
        number = seen.Count + 1;
        seen.Add(v, number);
        Line(path, "#" + number + " " + type.Name);
        foreach (var f in type.GetFields().OrderBy(f => f.Name, StringComparer.Ordinal)) Value(path + "." + f.Name, f.GetValue(v));
    }

    public static string Of(Save s) {
        var d = new Dumper();
        d.Value("save", s);
        return d.text.ToString();
    }
}

static class Program {
    static int Main(string[] args) {
        var formatter = new BinaryFormatter();
        if (args.Length == 3 && args[0] == "write") {
            Save s = args[1] == "rich" ? States.Rich() : args[1] == "fresh" ? States.Fresh() : args[1] == "large" ? States.Large() : null;
            if (s == null) { Console.Error.WriteLine("unknown state " + args[1]); return 2; }
            using (var f = File.Create(args[2])) formatter.Serialize(f, s);
            return 0;
        }
        if (args.Length == 3 && args[0] == "dump") {
            Save s;
            using (var f = File.OpenRead(args[1])) s = (Save)formatter.Deserialize(f);
            File.WriteAllText(args[2], Dumper.Of(s), new UTF8Encoding(false));
            return 0;
        }
        Console.Error.WriteLine("usage: write <rich|fresh|large> <file> | dump <file> <out>");
        return 2;
    }
}
