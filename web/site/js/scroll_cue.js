// A table wider than its frame says so: on a phone the columns beyond the
// screen are out of sight, and a frame that scrolls sideways shows no sign
// of it by itself. A line above the frame tells the player while the table
// is wider, and the frame's data-more ("left", "right" or both) lets the
// style shade the edges beyond which more columns lie.
import { element } from './dom.js';

export function cueSideways(frame, text) {
  const cue = element('p', { class: 'scroll-cue', hidden: true, text });
  frame.before(cue);
  const update = () => {
    const hidden = frame.scrollWidth - frame.clientWidth;
    cue.hidden = hidden < 1;
    frame.dataset.more = [frame.scrollLeft > 0 && 'left', frame.scrollLeft < hidden - 1 && 'right'].filter(Boolean).join(' ');
  };
  const sizes = new ResizeObserver(update);
  sizes.observe(frame);
  for (const child of frame.children) sizes.observe(child);
  frame.addEventListener('scroll', update, { passive: true });
}
