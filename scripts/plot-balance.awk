# Turns the playtester's CSV into an SVG: a strip for each world, with a bar for each level.

function heightOf(share) { return share * stripHeight }
function percent(part, whole) { return sprintf("%.0f %%", 100 * part / whole) }

function label(x, y, anchor, words) {
  printf "<text x='%g' y='%g' text-anchor='%s'>%s</text>\n", x, y, anchor, words
}

function bar(level, foot, share, colour) {
  printf "<rect x='%g' y='%g' width='%g' height='%g' fill='%s'/>\n",
    left + (level - 1) * pitch + 2, foot - heightOf(share), pitch - 4, heightOf(share), colour
}

function meanWins(world, player, first, last,    level, sum) {
  for (level = first; level <= last; level++) sum += wins[world, level, player]
  return percent(sum, last - first + 1)
}

function caption(world,    count, third) {
  count = levels[world]
  third = int(count / 3 + 0.5)
  return sprintf("World %d: skilled wins %s of the first third, %s of the last, %s in all; " \
    "random %s; three stars in %s of wins", world, meanWins(world, "skilled", 1, third),
    meanWins(world, "skilled", count - third + 1, count), meanWins(world, "skilled", 1, count),
    meanWins(world, "random", 1, count), percent(worldStars[world], worldWins[world]))
}

function strip(world, foot,    level, share, y) {
  label(left, foot - stripHeight - 8, "start", caption(world))
  for (share = 0; share <= 1; share += 0.25) {
    y = foot - heightOf(share)
    printf "<path d='M%g %gh%g' stroke='#ddd'/>\n", left, y, levels[world] * pitch
    label(left - 6, y + 4, "end", percent(share, 1))
  }
  for (level = 1; level <= levels[world]; level++) {
    bar(level, foot, wins[world, level, "skilled"], skilledColour)
    bar(level, foot, wins[world, level, "random"], randomColour)
    label(left + (level - 0.5) * pitch, foot + 14, "middle", level)
  }
}

BEGIN {
  left = 50; pitch = 26; stripHeight = 80; stripPitch = 135; top = 30
  skilledColour = "#4aa3f0"; randomColour = "#f5a623"
}

NR > 1 {
  if (!($1 in levels)) worlds[++worldCount] = $1
  levels[$1] = $2
  wins[$1, $2, $3] = $5 / $4
  if ($3 == "skilled") { worldWins[$1] += $5; worldStars[$1] += $8 }
}

END {
  printf "<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d' " \
    "font-family='sans-serif' font-size='12'>\n", left + 31 * pitch, top + worldCount * stripPitch
  print "<rect width='100%' height='100%' fill='white'/>"
  label(left, 20, "start", "Attempts won on each level by the <tspan fill='" skilledColour \
    "'>skilled</tspan> and the <tspan fill='" randomColour "'>random</tspan> player")
  for (i = 1; i <= worldCount; i++) strip(worlds[i], top + i * stripPitch - 24)
  print "</svg>"
}
