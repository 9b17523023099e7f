// Writes the reference colour roles that tests/ui/kit/tst_color_scheme.cpp compares the application's own
// scheme algorithm with. Run once, by hand, from a folder holding the pinned npm package:
//   npm pack @material/material-color-utilities@0.3.0 && tar -xzf material-material-color-utilities-0.3.0.tgz
//   node make_reference.mjs ./package > ../../tests/data/kit/vibrant_light_schemes.json
import path from 'node:path';
import {pathToFileURL} from 'node:url';

const utilities = await import(pathToFileURL(path.resolve(process.argv[2], 'index.js')).href);
const {Hct, SchemeVibrant, MaterialDynamicColors} = utilities;

const seeds = [0xFFFF7E5F, 0xFFFEB47B, 0xFF5E5CE6, 0xFF0EA5E9, 0xFF6366F1, 0xFF8B5CF6, 0xFFF59E0B,
               0xFFEF4444, 0xFF000000, 0xFF808080, 0xFF00FF00];
const roles = ['primary', 'onPrimary', 'primaryContainer', 'onPrimaryContainer', 'primaryFixed',
  'primaryFixedDim', 'onPrimaryFixed', 'onPrimaryFixedVariant', 'secondary', 'onSecondary',
  'secondaryContainer', 'onSecondaryContainer', 'secondaryFixed', 'secondaryFixedDim', 'onSecondaryFixed',
  'onSecondaryFixedVariant', 'tertiary', 'onTertiary', 'tertiaryContainer', 'onTertiaryContainer',
  'tertiaryFixed', 'tertiaryFixedDim', 'onTertiaryFixed', 'onTertiaryFixedVariant', 'error', 'onError',
  'errorContainer', 'onErrorContainer', 'surface', 'onSurface', 'surfaceDim', 'surfaceBright',
  'surfaceContainerLowest', 'surfaceContainerLow', 'surfaceContainer', 'surfaceContainerHigh',
  'surfaceContainerHighest', 'onSurfaceVariant', 'outline', 'outlineVariant', 'shadow', 'scrim',
  'inverseSurface', 'inverseOnSurface', 'inversePrimary', 'surfaceTint'];

const hex = (argb) => '#' + (argb >>> 0).toString(16).toUpperCase().padStart(8, '0');
const schemes = seeds.map((seed) => {
  const scheme = new SchemeVibrant(Hct.fromInt(seed), false, 0.0);
  const colors = {};
  for (const role of roles) colors[role] = hex(MaterialDynamicColors[role].getArgb(scheme));
  return {seed: hex(seed), colors};
});
console.log(JSON.stringify({schemes}, null, 1));
