// Writes the game's icons from the game-icons set (CC BY 3.0, game-icons.net and its authors):
// each row of icons.csv names a sprite and the icon it shows, styles.csv gives the look of each
// style. Output, committed like the generated tables:
//   Resources/Textures/Icons/<icon>.svg  one white single-colour SVG per icon used
//   Resources/Textures/SpriteAtlas.json  the table's sprites, replacing the generated ones and
//                                        keeping every hand-made sprite in its place
// Deterministic: the same table and package version give the same bytes.
// Usage: npm ci && node generate.mjs [resource folder]   (run from tools/icons)
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const resources = path.resolve(process.argv[2] ?? path.join(here, '..', '..', 'Resources'));
const iconFolder = 'Textures/Icons';

// A small CSV reader: comma-separated, no quoting (the tables need none).
function readTable(file) {
  const lines = fs.readFileSync(file, 'utf8').split(/\r?\n/).filter((l) => l.trim() !== '');
  const header = lines[0].split(',');
  return lines.slice(1).map((line, i) => {
    const cells = line.split(',');
    if (cells.length !== header.length)
      throw new Error(`${path.basename(file)}:${i + 2}: ${cells.length} cells, the header has ${header.length}`);
    return Object.fromEntries(header.map((h, k) => [h, cells[k]]));
  });
}

function fail(message) {
  console.error(`generate.mjs: ${message}`);
  process.exit(1);
}

const setFile = path.join(here, 'node_modules', '@iconify-json', 'game-icons', 'icons.json');
if (!fs.existsSync(setFile)) fail(`${setFile} is missing: run "npm ci" in tools/icons first`);
const set = JSON.parse(fs.readFileSync(setFile, 'utf8'));

// The body of an icon, following aliases; null when the set has no such icon.
function iconBody(name) {
  for (let hops = 0; hops < 8; ++hops) {
    if (set.icons[name]) return set.icons[name];
    const alias = set.aliases?.[name];
    if (!alias) return null;
    name = alias.parent;
  }
  return null;
}

const styles = new Map(readTable(path.join(here, 'styles.csv')).map((s) => [s.style, s]));
const rows = readTable(path.join(here, 'icons.csv'));
const sprites = [];
const icons = new Map();
const seen = new Set();
rows.forEach((row, i) => {
  const where = `icons.csv:${i + 2}`;
  const style = styles.get(row.style);
  if (!style) fail(`${where}: unknown style "${row.style}"`);
  if (seen.has(row.sprite)) fail(`${where}: sprite "${row.sprite}" is named twice`);
  seen.add(row.sprite);
  const icon = iconBody(row.icon);
  if (!icon) fail(`${where}: the set has no icon "${row.icon}"`);
  icons.set(row.icon, icon);
  const sprite = { name: row.sprite, shape: style.shape, fill: style.fill };
  if (style.border) {
    sprite.border = style.border;
    sprite.borderWidth = Number(style.borderWidth);
  }
  sprite.svg = `${iconFolder}/${row.icon}`;
  sprite.glyphColor = style.glyphColor;
  sprite.iconScale = Number(style.iconScale);
  sprites.push(sprite);
});

// Icons are drawn white and tinted by the engine; the set draws them in currentColor.
const outFolder = path.join(resources, ...iconFolder.split('/'));
fs.mkdirSync(outFolder, { recursive: true });
for (const file of fs.readdirSync(outFolder)) if (file.endsWith('.svg')) fs.rmSync(path.join(outFolder, file));
for (const [name, icon] of [...icons].sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0))) {
  const w = icon.width ?? set.width ?? 512;
  const h = icon.height ?? set.height ?? 512;
  const body = icon.body.replaceAll('currentColor', '#fff');
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${w}" height="${h}" viewBox="0 0 ${w} ${h}">${body}</svg>\n`;
  fs.writeFileSync(path.join(outFolder, `${name}.svg`), svg);
}

// The atlas: hand-made sprites stay in their order, generated ones (an svg under the icon
// folder) are replaced; a generated sprite that shares a hand-made one's name takes its place.
const atlasFile = path.join(resources, 'Textures', 'SpriteAtlas.json');
const atlas = JSON.parse(fs.readFileSync(atlasFile, 'utf8'));
const byName = new Map(sprites.map((s) => [s.name, s]));
const kept = [];
for (const s of atlas.sprites) {
  if (byName.has(s.name)) {
    kept.push(byName.get(s.name));
    byName.delete(s.name);
  } else if (!(typeof s.svg === 'string' && s.svg.startsWith(`${iconFolder}/`))) {
    kept.push(s);
  }
}
atlas.sprites = [...kept, ...sprites.filter((s) => byName.has(s.name))];
fs.writeFileSync(atlasFile, `${JSON.stringify(atlas, null, 1)}\n`);
console.log(`${sprites.length} sprites from ${icons.size} icons written to ${path.relative(process.cwd(), resources) || '.'}`);
